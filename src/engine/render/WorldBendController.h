#pragma once

#include "engine/render/Bend.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Bends the drawn world while it is enabled, so that a flat track looks like a slope. The one that was enabled last
/// counts.
class WorldBendController : public Component {
 public:
  Bend Current() const { return {(pivotPoint ? *pivotPoint : Object()).Position(), bend * strength}; }

  /// Where the world stays put; without one, at this object.
  Ref<GameObject> pivotPoint;
  /// x: the track rises ahead; y: it swings right; z: its sides rise. Negative numbers do the opposite.
  Vec3 bend{0};
  /// The curvature of a bend of 1.
  float strength = 0.0005f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pelmar::Engine
