#pragma once

#include "engine/rx/Stream.h"
#include "engine/scene/Component.h"

namespace Pelmar::Services {

/// Moves a camera with the device and finds the floor. It works once it is initialised and enabled.
class ArRuntime : public Engine::Component {
 public:
  virtual void Initialize() = 0;
  /// The point of the floor in the middle of the picture, in every frame that has one.
  virtual Engine::Stream<Engine::Vec3> AutomaticHitTest() const = 0;
  /// The player has tapped the floor, and the content stands there now.
  virtual Engine::Stream<> ContentPlaced() const = 0;
};

}  // namespace Pelmar::Services
