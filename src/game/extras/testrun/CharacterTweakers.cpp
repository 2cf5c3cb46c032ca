/*
 * Gives test screens controls for the rider's speed, turning and boost and for a few settings, and
 * shows the current values. In the tweakers the buttons only change the value, and the labels
 * follow by watching it, so changes made elsewhere show up too. MovementTweaks rewrites its labels
 * on each update instead. RestartAfterRun starts the game anew once a run has ended and its rider
 * is gone.
 */
#include "game/extras/testrun/CharacterTweakers.h"

#include <fmt/format.h>

#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/shell/flows/Messages.h"
#include "game/state/IStateHolder.h"

namespace Pelmar {
namespace {

constexpr float kFineStep = 0.01f;
constexpr float kCoarseStep = 0.1f;

ActiveCharacterManager& Riders() { return *ActiveCharacterManager::Instance(); }

float Signed(float step, bool increase) { return increase ? step : -step; }

void AddTurnSpeed(float amount) {
  // Without a puppet the step is simply dropped.
  if (CharacterPuppet* puppet = Riders().CharacterPuppet()) puppet->turnSpeed += amount;
}

/// At most two decimals.
std::string Short(float value) { return fmt::format("{:g}", std::round(value * 100) / 100 + 0.0f); }

/// One decimal, with the thousands grouped.
std::string OneDecimal(float value) {
  // Adding zero turns a negative zero into a plain one, so -0.04 reads 0.0 and not -0.0.
  std::string text = fmt::format("{:.1f}", std::round(value * 10) / 10 + 0.0f);
  const int firstDigit = text.starts_with('-') ? 1 : 0;
  // Starts before the last three whole digits: 1234567.8 gets a comma at 4, then at 1, and becomes
  // 1,234,567.8. The sign is no digit, so -123.4 gets none.
  for (int at = static_cast<int>(text.size()) - 5; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

// Only words the note and limits nothing itself. A stick at 0 already reads as the 80% case, and
// exactly -0.4 as the 50% one.
std::string SpeedNote(float joystickY, float max) {
  if (joystickY > 0) return " !!accelerating -> capped at " + OneDecimal(max);
  return joystickY > -0.4f ? " !!capped at 80% of max speed" : " !!decelerating -> capped at 50% of max speed";
}

}  // namespace

namespace TestRun {

Routine CommonCharacterTweaker::Bind() {
  co_await Seconds(2);
  canvasGroup->interactable = true;
  const Owner owner = UntilDestroyed();
  Rx::EveryValueChanged([] { return Riders().MaxSpeedModifierFactor; }).Subscribe(owner, [this](float value) {
    maxSpeedText->text = "max speed\n" + Short(value);
  });
  Rx::EveryValueChanged([] {
    // Shows 0 while there is no rider, so the turn speed is only asked for when one exists.
    return Riders().Character() ? Riders().TurnSpeed() : 0;
  }).Subscribe(owner, [this](float value) { turnSpeedText->text = "turn speed\n" + Short(value); });
  Rx::EveryValueChanged([] { return Riders().BoostModifier; }).Subscribe(owner, [this](float value) {
    // A modifier of 1.5 reads (1.5)->150%.
    cakeBoostModifierText->text = fmt::format("boost mod\n({:g})->{:g}%", value, value * 100);
  });
  // Setting and slider drive each other. The setting is bound first because StartWith below writes
  // the slider's value into it at once; in the reverse order that would store whatever the slider
  // happened to show.
  Hub().LocalData().EyeCandy.Subscribe(owner,
                                       [this](EyeCandy level) { eyecandySlider->SetValue(static_cast<int>(level)); });
  eyecandySlider->ValueChanged().StartWith(eyecandySlider->Value()).Subscribe(owner, [this](float value) {
    EyecandySliderValueChanged(value);
  });
}

void CommonCharacterTweaker::EyecandySliderValueChanged(float value) {
  constexpr const char* kNames[] = {"None", "Some", "Full"};
  // The level is both array index and enum value, so it is cut to a whole number and kept in
  // range: 2.7 gives 2 and -1 gives 0.
  const int level = std::clamp(static_cast<int>(value), 0, 2);
  Hub().LocalData().EyeCandy.Set(static_cast<EyeCandy>(level));
  eyecandySliderLabel->text = kNames[level];
}

void CommonCharacterTweaker::maxSpeedAdjust(bool increase) {
  Riders().MaxSpeedModifierFactor += Signed(kFineStep, increase);
}

void CommonCharacterTweaker::turnSpeedAdjust(bool increase) { AddTurnSpeed(Signed(kFineStep, increase)); }

void CommonCharacterTweaker::boostModifierAdjust(bool increase) {
  Riders().BoostModifier += Signed(kFineStep, increase);
}

void TestRunCharacterTweaker::OnEnable() {
  const auto bind = [this](Toggle& toggle, ReactiveProperty<bool>& setting) {
    // StartWith writes the toggle's state into the setting on each enabling, so the toggle wins
    // over the stored value. Ending with the disabling keeps repeated enabling from piling up
    // subscriptions. The setting is held by reference and must outlive them.
    toggle.ValueChanged().StartWith(toggle.IsOn()).Subscribe(UntilDisabled(), [&setting](bool on) { setting.Set(on); });
  };
  bind(*godModeToggle, Hub().LocalData().IsGod);
  bind(*triggersToggle, Hub().LocalData().ShowTriggers);
}

void RestartAfterRun::Start() {
  Broker::Receive<EndRunMessage>().First().Subscribe(UntilDestroyed(), [this] {
    // The end message alone isn't enough: from then on each update checks whether the rider is
    // gone, and First makes sure that the restart happens once.
    Rx::EveryUpdate().Where([] { return !Riders().Character(); }).First().Subscribe(UntilDestroyed(), [] {
      GameEngine::Instance()->Restart();
    });
  });
}

}  // namespace TestRun

namespace Run {

void MovementTweaks::ignoreme_ChangeMaxSpeedModifier(bool increase) {
  Riders().MaxSpeedModifierFactor += Signed(kCoarseStep, increase);
}

void MovementTweaks::ignoreme_ChangeturnSpeed(bool increase) { AddTurnSpeed(Signed(kCoarseStep, increase)); }

void MovementTweaks::Update() {
  // May be null, in which case the two labels that need it keep their last text.
  const CharacterPuppet* puppet = Riders().CharacterPuppet();
  const float max = Riders().MaxSpeedModifierFactor;
  const Vec2 joystick = Riders().JoystickPos();
  if (ignoreme_tweakpan->ActiveSelf()) {
    ignoreme_maxspedmodfierval->text = OneDecimal(max);
    if (puppet) ignoreme_turnspeedval->text = OneDecimal(puppet->turnSpeed);
  }
  ignoreme_joystickVal->text = "joystick - x:" + OneDecimal(joystick.x) + ",y:" + OneDecimal(joystick.y);
  ignoreme_currentSpeedVal->text =
      "current speed:" + OneDecimal(Riders().SpeedModifierFactor()) + SpeedNote(joystick.y, max);
  if (puppet) ignoreme_turnspeedmodifier->text = "turnspeedmodifier:" + OneDecimal(puppet->turnSpeedModifier);
}

}  // namespace Run
}  // namespace Pelmar
