#pragma once

#include "engine/physics/puppet/ThirdPersonControl.h"
#include "game/framework/Game.h"

namespace Pelmar {

class TutorialSceneEngine;

/// Keeps the practising rider turning to one side, and knocks over the snowmen that it meets.
class UserControllerThirdPersonModifiedScriptTutorial : public ThirdPersonControl {
 public:
  static constexpr char kNewSegmentTag[] = "newsegment";

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

  Ref<TutorialSceneEngine> GE;

 private:
  void Update() override;
};

}  // namespace Pelmar
