#pragma once

#include "game/framework/Game.h"

/// Props that come and go.
namespace Pelmar {

/// Destroys a one-shot effect when its last particle has gone.
class KillParticleSystem : public Component {
 protected:
  void Start() override { StartRoutine(Watch()); }

 private:
  Routine Watch();
};

/// A trigger that makes something appear, at every entry.
class WaitForPlayer : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  std::function<void(GameObject&)> ObjectToCreate;
  /// The copy goes below it, and so goes with the segment.
  Ref<GameObject> Location;
};

/// Shows one of its variations.
class TestBridgeSEgment : public Component {
 public:
  std::vector<Ref<GameObject>> bridgeVariations;

 protected:
  void Awake() override;
  void Start() override;
};

/// Marks a deadly trigger. The object's tag does the work.
class DeathTriggerHelper : public Component {};

}  // namespace Pelmar
