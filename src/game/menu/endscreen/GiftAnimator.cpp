/*
 * Rattles the present while the component is enabled and throws its lid off once. `open` is set
 * for good at the first opening, so later enabling starts no new rattle.
 */
#include "game/menu/endscreen/GiftAnimator.h"

#include <numbers>

#include "engine/tween/Tweens.h"

namespace Pelmar::EndScreen {

void GiftAnimator::OnEnable() {
  if (open) return;
  const auto shake = [this](float t) {
    // Rises from 0 to 1 at mid-shake and falls back to 0, so every shake starts and ends at rest.
    // At t = 0.5 the scale is 1.1.
    const float strength = std::sin(t * std::numbers::pi_v<float>);
    Object().SetLocalEulerAngles({0, 0, 9 * strength * std::sin(t * 25)});
    Object().SetLocalScale(1 + 0.1f * strength);
  };
  rattle = Sequence(UntilDisabled())
               .Append(Tween::Progress(UntilDisabled(), 0.7f, shake))
               .AppendInterval(0.4f)
               .SetLoops(Tween::kForever);
}

void GiftAnimator::OnDisable() { Rest(); }

void GiftAnimator::Rest() {
  rattle.Kill();
  Object().SetLocalRotation(kNoRotation);
  Object().SetLocalScale(1);
}

void GiftAnimator::TriggerPresentOpen() {
  // The lid moves relative to where it is, so a second run would push it further out.
  if (std::exchange(open, true)) return;
  Rest();
  Tweens::LocalMove(*lid, lid->LocalPosition() + Vec3(26, 44, 0), 0.3f).SetEase(Ease::OutBack);
  Tweens::Spin(*lid, kForward, -20, 0.3f);
}

}  // namespace Pelmar::EndScreen
