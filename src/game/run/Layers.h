#pragma once

/// The tags and layers by which things on the slope tell each other apart.
namespace Pelmar {

namespace Tags {
inline constexpr char kPlayer[] = "Player";
/// The rider in a replay.
inline constexpr char kRecorded[] = "Recorded";
inline constexpr char kKill[] = "kill";
/// Deadly as a trigger, a stumble as a solid.
inline constexpr char kSnowman[] = "snowman";
}  // namespace Tags

namespace Layers {
/// Ground, banks, obstacles and loose props.
inline constexpr int kDefault = 0;
inline constexpr int kRider = 8;
inline constexpr int kRagdoll = 9;
/// The pickup box of the rider in a replay. Meets only kPickup.
inline constexpr int kRecorded = 10;
/// Gates, finish lines and ice. Meet only the rider.
inline constexpr int kGate = 11;
/// Pickups and the triggers of props. Meet only the rider, live or recorded.
inline constexpr int kPickup = 12;
/// The camera's trigger. Meets only kDefault.
inline constexpr int kCameraVolume = 13;

/// Tells the physics. The character manager does so when it wakes.
void Apply();
}  // namespace Layers

}  // namespace Pelmar
