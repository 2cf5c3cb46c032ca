/*
 * Keeps a flag and its two marks in step. Clicks go through SetOn, which notifies of changes;
 * SetOnWithoutNotice does the silent part of the work.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/scene/GameObject.h"

namespace Pelmar::Engine {

void Toggle::SetOn(bool on) {
  if (on == isOn) return;
  SetOnWithoutNotice(on);
  changed.OnNext(on);
}

void Toggle::SetOnWithoutNotice(bool on) {
  isOn = on;
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}

void Toggle::SetMarks(Ref<GameObject> whenOn, Ref<GameObject> whenOff) {
  onMark = std::move(whenOn);
  offMark = std::move(whenOff);
  // Brings the new marks into the current state at once.
  SetOnWithoutNotice(isOn);
}

void Toggle::OnClick(const Touch&) {
  if (IsResponsive()) SetOn(!isOn);
}

}  // namespace Pelmar::Engine
