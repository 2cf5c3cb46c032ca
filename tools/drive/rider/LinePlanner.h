#pragma once

#include "drive/rider/TrackView.h"

namespace Pelmar::Drive {

/// The rider as the planner needs to know it. Angles are degrees, heights are above the ground.
struct RiderState {
  Vec2 place{0};
  float heading = 0;
  float speed = 0;
  /// Degrees a second at a steering of 1.
  float turnRate = 0;
  float height = 0;
  float climb = 0;
};

/// How far ahead the planner looks.
inline constexpr float kPlanLength = 56;

/// Searches the lines that the rider can take, and gives the steering with which the best one begins.
float PlanSteering(const TrackView& view, const RiderState& rider);

}  // namespace Pelmar::Drive
