// Decides when a puppet is knocked over and when it gets up. While it is down, its carrier waits where it fell.
#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class PuppetRig;

class PuppetBalance : public Component {
 public:
  enum class State { Puppet, Unpinned, GetUp };

  State CurrentState() const { return state; }

  Ref<PuppetRig> rig;
  /// A blow that would change the speed of the hips by more than this knocks the figure over.
  float knockOutSpeed = 8;
  /// It lies for at least this many seconds, and until the hips are slower than `maxGetUpSpeed`.
  float getUpDelay = 1.5f;
  float maxGetUpSpeed = 0.5f;
  float getUpDuration = 0.6f;

 private:
  void FixedUpdate() override;
  void Enter(State next);

  State state = State::Puppet;
  float timeInState = 0;
  bool carrierWasKinematic = false;
};

}  // namespace Pelmar::Engine
