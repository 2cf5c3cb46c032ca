#pragma once

namespace Pelmar::Engine {

/// The movement of a scroll view along one axis: dragged, coasting, or springing back to an end. Interface units.
struct ScrollAxis {
  /// Where the content stands when a finger has pulled it to `wanted`: past an end it follows less and less.
  float Resisted(float wanted) const;
  /// The pull that leaves the content at `position`.
  float Unresisted(float position) const;
  /// Lets the content go on by itself, and returns its new position.
  float Coast(float position, float seconds);
  /// Glides on by `distance`, but not past an end.
  void Nudge(float position, float distance);

  /// The range of the content's position.
  float low = 0;
  float high = 0;
  /// The farthest that it can be pulled past an end.
  float give = 0;
  float velocity = 0;
  /// What is left of the wheel's push.
  float glide = 0;
};

}  // namespace Pelmar::Engine
