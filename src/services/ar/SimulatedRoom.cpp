/*
 * Imitates floor tracking by casting rays from this object's camera onto the plane y = 0. Update
 * adds up the time the middle of the screen points at the floor; from kScanSeconds on it reports
 * hits, and Place starts to work. Turn changes only the angles, which later rays pick up.
 */
#include "services/ar/SimulatedRoom.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace Pelmar::Services {
using namespace Engine;
namespace {

constexpr float kScanSeconds = 1;
constexpr float kHighestPitch = -2;
constexpr float kLowestPitch = 50;
/// A look or tap that passes the free floor by less than this still counts, for its nearest point.
constexpr float kMargin = 3;

}  // namespace

void SimulatedRoom::Update() {
  if (!initialized) return;
  const std::optional<Vec3> hit = FloorAt(Screen::Size() / 2.0f);
  // Looking away pauses the scan but doesn't undo it.
  if (hit) secondsOnFloor += Time::Delta();
  const bool found = hit && HasFoundFloor();
  indicator->SetActive(found && !hasPlaced);
  if (!found) return;
  indicator->SetPosition(*hit);
  hits.OnNext(*hit);
}

bool SimulatedRoom::HasFoundFloor() const { return secondsOnFloor >= kScanSeconds; }

void SimulatedRoom::Turn(Vec2 drag) {
  const Vec2 degrees = drag * Object().Get<Camera>()->fieldOfView / Screen::Size().y;
  const Vec3 angles = Object().EulerAngles();
  Object().SetEulerAngles({std::clamp(Math::DeltaAngle(0, angles.x) + degrees.y, kHighestPitch, kLowestPitch),
                           std::clamp(Math::DeltaAngle(0, angles.y) - degrees.x, -widestYaw, widestYaw), 0});
}

void SimulatedRoom::Place(Vec2 screenPoint) {
  const std::optional<Vec3> point = FloorAt(screenPoint);
  if (!point || !HasFoundFloor()) return;
  content->SetPosition(*point);
  // The camera's height is dropped, so the content turns towards it without tilting.
  content->LookAt(Object().Position() * Vec3(1, 0, 1));
  hasPlaced = true;
  placed.OnNext();
}

std::optional<Vec3> SimulatedRoom::FloorAt(Vec2 screenPoint) const {
  const Ray ray = Object().Get<Camera>()->ScreenPointToRay(screenPoint);
  // A level or rising ray is turned away here, which also keeps the division below from dividing
  // by zero. From height 1.5 with direction.y at -0.5, the floor is at 3 along the ray.
  if (ray.direction.y >= 0) return std::nullopt;
  const Vec3 point = ray.At(-ray.origin.y / ray.direction.y);
  const Vec2 flat{point.x, point.z};
  const Vec2 nearest = glm::clamp(flat, floor.min, floor.max);
  if (glm::distance(flat, nearest) > kMargin) return std::nullopt;
  return Vec3(nearest.x, 0, nearest.y);
}

}  // namespace Pelmar::Services
