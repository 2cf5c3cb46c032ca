/*
 * Lets tuning be changed by hand while a scene runs. A turn speed is adjusted on the puppet and
 * saved in a holder that survives scene loads, from which the next start takes it back. The camera
 * settings go from the effect into text fields at the start, and back only when they are applied.
 */
#include "game/extras/testrun/DeveloperTools.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/Arguments.h"
#include "engine/core/Log.h"
#include "game/character/CharacterPuppet.h"
#include "game/run/camera/EndCameraEffect.h"

namespace Pelmar {
namespace {

std::string Plain(float value) { return fmt::format("{}", value); }

// Leaves the value as it was when the text is no number, or is infinite or NaN.
bool Parse(const TextField& field, float& value) {
  const std::optional<float> number = ParseNumber<float>(field.Text());
  if (!number || !std::isfinite(*number)) return false;
  value = *number;
  return true;
}

}  // namespace

void PersistValuesDev::Awake() {
  // Must come before the base call: a later copy removes its own object and registers nothing.
  if (Instance()) return Destroy(Object());
  BehaviourSingleton::Awake();
  KeepAcrossScenes(Object());
}

void TurnModifier::Start() {
  const Ref<PersistValuesDev> saved = PersistValuesDev::Instance();
  if (!CP) return;
  // Zero and below count as nothing saved, so the puppet then keeps its own speed.
  if (saved && saved->getTurn() > 0) CP->turnSpeed = saved->getTurn();
  turnValueText->text = Plain(CP->turnSpeed);
}

void TurnModifier::Step(float amount) {
  if (!CP) return;
  CP->turnSpeed += amount;
  turnValueText->text = fmt::format("{:.1f}", CP->turnSpeed);
  if (const Ref<PersistValuesDev> saved = PersistValuesDev::Instance()) saved->saveTurn(CP->turnSpeed);
}

void ModifySpeed::Refuse() { throw std::logic_error("ModifySpeed is not implemented"); }

void PrintPos::Update() {
  const Vec3 place = Object().Position();
  Log::Info(fmt::format("Transform({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z));
}

void CrashSettings::Start() {
  CrashTime->SetText(Plain(crash->ZoomTime));
  Zoom->SetText(Plain(crash->ZoomDistance));
  AngleToRotateTo->SetText(Plain(crash->RotatePos));
}

void CrashSettings::Apply() {
  // One text sets both times. Fields before a bad one stay applied: with "2" and then "x", both
  // times become 2, while distance and angle keep their values.
  const bool valid = Parse(*CrashTime, crash->ZoomTime) && Parse(*CrashTime, crash->RotateTime) &&
                     Parse(*Zoom, crash->ZoomDistance) && Parse(*AngleToRotateTo, crash->RotatePos);
  if (!valid) Log::Warning("INPUTS ARE NOT VALID, NEW VALUES MAY NOT BE USED");
}

void CrashEditor::OnValChange() {
  if (!init) return;
  xVal->text = Plain(xSlider->Value());
  yVal->text = Plain(ySlider->Value());
  zVal->text = Plain(zSlider->Value());
}

}  // namespace Pelmar
