// Flat shapes, in their object's own units; its scale is ignored. See Space2D.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class Collider2D : public Component {
 public:
  /// A circle around `offset`, unless there are `points`: three to eight corners of a convex outline.
  float radius = 10;
  Vec2 offset{0};
  std::vector<Vec2> points;
  bool isTrigger = false;
};

/// A component that also derives from this hears of the triggers that its object's HingeJoint2D body meets.
class TriggerListener2D {
 public:
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
  virtual void OnTriggerExit2D(Collider2D& other) = 0;

 protected:
  ~TriggerListener2D() = default;
};

}  // namespace Pelmar::Engine
