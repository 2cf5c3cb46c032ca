#pragma once

#include "game/framework/Game.h"

/// The animals of the slope.
namespace Pelmar {

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

/// A trigger that makes a creature leap.
class ReactToPlayer : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  Ref<Animator> anim;
  std::string setboolparametername;
  bool setState = true;
  Ref<Rigidbody> monsterRGBD;
  /// Acts for one step, along the trigger's forward direction taken in the body's frame.
  float forcePower = 500000;

 protected:
  void Start() override;
};

/// A trigger that startles a rabbit, which then zigzags away for good.
class TriggerRabbitMove : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

  Ref<GameObject> RabbitObj;
  std::string setboolparametername = "startrun";
  bool setState = true;

 protected:
  void Start() override;

 private:
  void Update() override;
  Routine Bolt();
  void Zigzag();

  Ref<Animator> anim;
  int moveLeft = -1;
  bool moveforward = false;
  bool startled = false;
};

/// Gives a yeti one of the three coats that its texture holds.
class spaceyetitextureswapper : public Component {
 protected:
  void Awake() override;
};

}  // namespace Pelmar
