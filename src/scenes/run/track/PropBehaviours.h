#pragma once

#include "scenes/run/track/SegmentPlan.h"

namespace Pelmar {

class SegmentScript;

namespace Scenes {

inline constexpr float kTrackWidth = 24;
/// The animator bool that sets a creature running.
inline constexpr char kRunningBool[] = "startrun";

/// A prop that is being built.
struct PropSite {
  SegmentScript& segment;
  const Placement& prop;
  /// Stays where the prop was put, unturned. Holds the body and the triggers.
  GameObject& place;
  /// Turned and scaled; the part that moves.
  GameObject& body;
  int gateId = 0;
};

/// Gives the body its model, its colliders and what it does. Throws AssetError for an unknown behaviour.
void AddBehaviour(const PropSite& site);
/// A trigger across the whole track, as far before the prop as it asks. Crossing it plays the prop's sound.
GameObject& AddStartLine(const PropSite& site);
void BuildGiantCollider(GameObject& root);

}  // namespace Scenes
}  // namespace Pelmar
