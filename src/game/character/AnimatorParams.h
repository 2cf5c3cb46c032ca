#pragma once

#include "engine/render/animation/AnimatorController.h"

/// The parameters of a rider's animator.
namespace Pelmar::AnimatorParams {

inline constexpr Engine::AnimatorId kIsIdle = "isIdle";
inline constexpr Engine::AnimatorId kWave = "wave";
inline constexpr Engine::AnimatorId kIsRunEnd = "isRunEnd";
inline constexpr Engine::AnimatorId kIsRunSuccess = "isRunSuccess";
inline constexpr Engine::AnimatorId kUsingSkis = "usingSkis";
inline constexpr Engine::AnimatorId kUsingBoard = "usingBoard";
inline constexpr Engine::AnimatorId kAirborne = "airborne";
/// A float: -1 leans fully left, 1 right.
inline constexpr Engine::AnimatorId kLean = "lean";

}  // namespace Pelmar::AnimatorParams
