#pragma once

#include <optional>

#include "engine/core/Rect.h"
#include "engine/rx/Subject.h"
#include "services/ar/ArRuntime.h"

namespace Pelmar::Services {

/// AR without a camera: the camera on this object stands in a modelled room, and a drag turns it.
class SimulatedRoom final : public ArRuntime {
 public:
  void Initialize() override { initialized = true; }
  Engine::Stream<Engine::Vec3> AutomaticHitTest() const override { return hits; }
  Engine::Stream<> ContentPlaced() const override { return placed; }

  /// For the screen's drags and taps, in interface units.
  void Turn(Engine::Vec2 drag);
  void Place(Engine::Vec2 screenPoint);

  /// Stands at the tapped point, facing the camera.
  Engine::Ref<Engine::GameObject> content;
  /// Marks the floor that has been found, until the content is placed.
  Engine::Ref<Engine::GameObject> indicator;
  /// The free part of the floor, in x and z.
  Engine::Rect floor;
  /// Degrees to either side.
  float widestYaw = 50;

 private:
  void Update() override;
  bool HasFoundFloor() const;
  std::optional<Engine::Vec3> FloorAt(Engine::Vec2 screenPoint) const;

  bool initialized = false;
  float secondsOnFloor = 0;
  bool hasPlaced = false;
  Engine::Subject<Engine::Vec3> hits;
  Engine::Subject<> placed;
};

}  // namespace Pelmar::Services
