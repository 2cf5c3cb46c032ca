#pragma once

#include "game/framework/Game.h"

/// Early tries at a camera and at monsters. No scene of the game uses them.
namespace Pelmar {

namespace Engine {
class Rigidbody;
}

/// Keeps its first distance from the target, and its first height.
class TempCamScript : public Component {
 public:
  Ref<GameObject> Target;
  /// It stays where it is, and only looks.
  bool crashing = false;

 private:
  void Start() override;
  void Update() override;

  Vec3 disVec{0};
  float staticY = 0;
};

/// Comes up the slope at a steady speed.
class MonsterCollisionTemp : public Component {
 public:
  Ref<Rigidbody> RGBD;

 private:
  void Awake() override;
  void FixedUpdate() override;

  Vec3 monsterMovement{0};
};

/// Pushes sideways towards the player.
class MonsterFollowTest : public Component {
 public:
  Ref<GameObject> playerTransform;
  Ref<Rigidbody> MonsterRG;

 private:
  void LateUpdate() override;
};

}  // namespace Pelmar
