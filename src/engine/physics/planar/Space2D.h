// Flat physics, without gravity, in the xy plane of this object and in its interface units. It takes the Collider2Ds
// below it when it starts. Those with a HingeJoint2D swing; the others follow their objects and push.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class Space2D : public Component {
 public:
  Space2D();
  ~Space2D() override;

 private:
  struct Simulation;

  void Start() override;
  /// Once a frame and not in fixed steps: what pushes here is moved by tweens.
  void LateUpdate() override;

  std::unique_ptr<Simulation> simulation;
};

}  // namespace Pelmar::Engine
