// An active ragdoll: one body (a muscle) for each main bone of an animated figure.
//
// Left alone, the muscles only follow the animation and cost next to nothing. A force on any of them brings them all
// to life: they are pulled back towards the animation, and the bones show where they are. Dead or unpinned, the
// figure goes limp and falls.
#pragma once

#include <vector>

#include "engine/physics/Joint.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class Collider;
class Rigidbody;

class PuppetRig : public Component {
 public:
  enum class State { Alive, Dead };
  /// Kinematic muscles follow the animation whatever happens and push others aside; Disabled ones do nothing at all.
  enum class Mode { Active, Kinematic, Disabled };

  /// A capsule from the bone's origin to `tip`, in the bone's space.
  struct Limb {
    Vec3 tip{0};
    float radius = 0.1f;
    float mass = 1;
    /// The joint's freedom around the pose in which the limb is added, in degrees.
    float swing = 45;
    float twist = 20;
    /// How firmly it keeps to the animation while alive, 0 to 1.
    float pin = 0.3f;
  };

  struct Muscle {
    Ref<GameObject> target;
    Ref<Rigidbody> rigidbody;
    Ref<Collider> collider;
    float pin = 0;
  };

  /// In a template, hips first and parents before children. It is jointed to the muscle of the nearest bone above.
  void AddMuscle(GameObject& bone, const Limb& limb);
  const std::vector<Muscle>& Muscles() const { return muscles; }
  bool IsLimp() const { return limp; }

  State state = State::Alive;
  Mode mode = Mode::Active;
  /// 0 lets go of the animation.
  float pinWeight = 1;
  /// The body that carries the animated figure.
  Ref<Rigidbody> carrier;

  /// On going limp the figure keeps this share of the carrier's speed, and bounces back by `rebound` of what the
  /// carrier has just lost to a wall. Of the speed it had, `toss` throws it up and `tumble` turns it head over heels.
  float keptSpeed = 1;
  float rebound = 0;
  float toss = 0;
  float tumble = 0;

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool operator==(const Pose&) const = default;
  };
  struct Track {
    Pose inCarrier;  ///< As animated.
    Pose animated;   ///< Local, like `mapped`.
    Pose mapped;
  };

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  Pose Target(std::size_t muscle) const;
  void ReadAnimation();
  void MapBones();
  void Follow();
  void Pin();
  void Throw();
  void SetSimulated(bool on);

  std::vector<Muscle> muscles;
  std::vector<Track> tracks;
  Subscription mapping;
  Vec3 momentum{0};
  float shakenFor = 0;
  float mappingWeight = 0;
  bool simulated = false;
  bool limp = false;
  bool bonesMapped = false;
};

}  // namespace Pelmar::Engine
