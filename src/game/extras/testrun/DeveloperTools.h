#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "game/framework/Holders.h"

/// Small aids to put into a scene while working on it.
namespace Pelmar {

class CharacterPuppet;
class EndCameraEffect;
class GameEngine;

/// Carries tuning from one load of a scene to the next. The first one stays; -1 is "nothing saved".
class PersistValuesDev : public BehaviourSingleton<PersistValuesDev> {
 public:
  void saveSpeed(float value) { speedModifierSaved = value; }
  float getSpeed() const { return speedModifierSaved; }
  void saveTurn(float value) { turnModifierSaved = value; }
  float getTurn() const { return turnModifierSaved; }

 private:
  void Awake() override;

  float speedModifierSaved = -1;
  float turnModifierSaved = -1;
};

/// A turn speed that outlasts the scene.
class TurnModifier : public Component {
 public:
  void increaseRot() { Step(0.1f); }
  void decreseRot() { Step(-0.1f); }

  Ref<CharacterPuppet> CP;
  Ref<Label> turnValueText;

 private:
  void Start() override;
  void Step(float amount);
};

/// Not implemented: it throws at its start and from both handlers.
class ModifySpeed : public Component {
 public:
  void increaseSpeed() { Refuse(); }
  void decreseSpeed() { Refuse(); }

  Ref<GameEngine> GE;
  Ref<Label> speedTExt;
  Ref<PersistValuesDev> PERSIST;

 private:
  void Start() override { Refuse(); }
  [[noreturn]] static void Refuse();
};

/// Logs where its object is, in every frame.
class PrintPos : public Component {
 private:
  void Update() override;
};

/// Edits the camera effect at the end of a run.
class CrashSettings : public Component {
 public:
  /// Stops, with a warning, at the first text that is no number.
  void Apply();

  Ref<EndCameraEffect> crash;
  Ref<TextField> AngleToRotateTo, Zoom, CrashTime, TargetTimeScale;

 private:
  void Start() override;
};

/// Shows the values of three sliders.
class CrashEditor : public Component {
 public:
  void OnValChange();

  Ref<Slider> xSlider, ySlider, zSlider;
  Ref<Label> xVal, yVal, zVal;
  bool init = false;
};

}  // namespace Pelmar
