#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/framework/Game.h"

/// The test scene's panels that change the ride while it goes on. Without a rider they skip what needs one.
namespace Pelmar {

namespace TestRun {

/// Speed, turn and boost in hundredths, and the level of effects.
class CommonCharacterTweaker : public Component {
 public:
  void maxSpeedAdjust(bool increase);
  void turnSpeedAdjust(bool increase);
  void boostModifierAdjust(bool increase);

  Ref<Slider> eyecandySlider;
  Ref<Label> eyecandySliderLabel, maxSpeedText, turnSpeedText, cakeBoostModifierText;
  Ref<CanvasGroup> canvasGroup;

 private:
  void Awake() override { canvasGroup->interactable = false; }
  void Start() override { StartRoutine(Bind()); }
  Routine Bind();
  void EyecandySliderValueChanged(float value);
};

class TestRunCharacterTweaker : public Component {
 public:
  Ref<Toggle> godModeToggle, triggersToggle;

 private:
  void OnEnable() override;
};

/// There is no end screen in the test scene: once a run is over, the next is laid out.
class RestartAfterRun : public Component {
 private:
  void Start() override;
};

}  // namespace TestRun

namespace Run {

/// A running readout of the steering, and speed and turn in tenths.
class MovementTweaks : public Component {
 public:
  void ignoreme_toggleDebug(bool activate) { ignoreme_tweakpan->SetActive(activate); }
  void ignoreme_ChangeMaxSpeedModifier(bool increase);
  void ignoreme_ChangeturnSpeed(bool increase);

  Ref<Label> ignoreme_joystickVal, ignoreme_currentSpeedVal, ignoreme_maxspedmodfierval, ignoreme_turnspeedval,
      ignoreme_turnspeedmodifier;
  Ref<GameObject> ignoreme_tweakpan;

 private:
  void Update() override;
};

}  // namespace Run
}  // namespace Pelmar
