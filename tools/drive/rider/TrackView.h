#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Pelmar::Engine {
class Collider;
class GameObject;
}  // namespace Pelmar::Engine

namespace Pelmar::Drive {

using Engine::Vec2;
using Engine::Vec3;

/// A patch of the slope seen from above, where y stands for the world's z: a turned box with rounded corners.
struct Footprint {
  /// Negative inside.
  float DistanceTo(Vec2 point) const;
  /// Half the box around it.
  Vec2 Extent() const;

  Vec2 centre{0};
  Vec2 half{0};
  float radius = 0;
  /// Its own x axis.
  Vec2 right{1, 0};
};

struct Hazard {
  /// Where it will be in that many seconds.
  Vec2 ShiftAfter(float seconds) const;

  Footprint place;
  /// Above the ground.
  float top = 0;
  bool deadly = true;
  Vec2 velocity{0};
  /// For a pendulum: the x that it swings about, and radians a second.
  float swingCentre = 0;
  float swingRate = 0;
};

/// Something worth passing through.
struct Prize {
  Vec2 place;
  float reach;
  float worth;
};

/// What the test rider sees of the track ahead.
class TrackView {
 public:
  /// Things are seen to move from one look to the next.
  void Look(const Engine::GameObject& track, Vec3 origin, float fromZ, float toZ);

  std::vector<Hazard> hazards;
  std::vector<Prize> prizes;
  std::vector<Footprint> ramps;
  std::vector<Footprint> ice;
  float middle = 0;

 private:
  struct Sighting {
    Engine::Ref<Engine::Collider> collider;
    Vec3 centre{0};
    Vec3 velocity{0};
    double time = 0;
    /// A pendulum's last change of direction, and the seconds between its last two.
    double turned = 0;
    float halfPeriod = 1.6f;
  };

  void Classify(Engine::Collider& collider, Vec3 low, Vec3 high);
  void AddHazard(Engine::Collider& collider, Vec3 low, Vec3 high, bool deadly);
  const Sighting& Watch(Engine::Collider& collider, Vec3 centre);
  void AddWater();

  float ground = 0;
  std::vector<Footprint> water;
  std::vector<Footprint> decks;
  std::map<const Engine::Collider*, Sighting> sightings;
};

}  // namespace Pelmar::Drive
