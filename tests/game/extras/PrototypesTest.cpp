/*
 * Runs the prototype scripts in a real physics world and checks where the bodies end up. Small
 * builders put together the least each script needs, with gravity off so that no floor is
 * required. Speeds and angles are mostly compared with a margin, as they come out of simulated
 * steps. Within a test the later checks go on from the motion that the earlier ones caused.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/animation/Animator.h"
#include "game/extras/prototypes/ChasePrototype.h"
#include "game/extras/prototypes/RagdollPrototype.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

class Prototypes : public WorldTest {
 protected:
  static Rigidbody& AddFloatingBall(GameObject& object, Vec3 place = Vec3(0)) {
    object.SetPosition(place);
    object.Add<SphereCollider>();
    auto& body = object.Add<Rigidbody>();
    body.useGravity = false;
    return body;
  }

  /// Weightless, and with a head on a joint.
  static roll& Ragdoll(GameObject& root) {
    GameObject& object = root.AddChild("Body");
    auto& ragdoll = object.Add<roll>();
    ragdoll.capsule = AddFloatingBall(object);
    // A sibling of the body, not a child, so the direction doesn't tumble along with it.
    ragdoll.fwd = root.AddChild("Forward");
    ragdoll.animController = object.Add<Animator>();
    ragdoll.speed = 10;
    ragdoll.jumpForce = 4;
    ragdoll.rotateSpeed = 90;
    auto& upright = object.Add<CharacterUpright>();
    // The body has no weight to hold up, so an upward force would only make it drift away.
    upright.additionalUpwardForce = 0;
    upright.dampenAngularForce = 8;
    object.Add<dropPlayer>().playerController_script = ragdoll;
    GameObject& head = root.AddChild("Head");
    // Light, so that the head hardly disturbs the body it hangs on.
    AddFloatingBall(head).mass = 0.1f;
    ragdoll.sphereConfigJoint = head.Add<ConfigurableJoint>();
    ragdoll.sphereConfigJoint->connectedBody = ragdoll.capsule;
    return ragdoll;
  }

  void Hold(Key key, double seconds) {
    World::Get<Input>().QueueKey(key, true);
    RunFor(seconds);
    World::Get<Input>().QueueKey(key, false);
    // Lets the release reach the scripts before the caller checks anything or presses the next
    // key.
    Frames();
  }
};

TEST_F(Prototypes, TheRagdollRightsItselfAndFollowsTheKeysUntilItIsHit) {
  roll& ragdoll = Instantiate(Ragdoll);
  GameObject& body = ragdoll.Object();
  body.SetEulerAngles({0, 0, 50});
  RunFor(2);
  // An up vector with y above 0.99 is within about 8 degrees of upright, down from a tilt of 50.
  EXPECT_GT(body.Up().y, 0.99f);
  Hold(Key::E, 0.5);
  // Half a second at a rotateSpeed of 90 makes 45 degrees.
  EXPECT_NEAR(body.EulerAngles().y, 45, 5);
  Hold(Key::W, 0.5);
  EXPECT_GT(ragdoll.capsule->Velocity().z, 3);

  Instantiate([&](GameObject& wall) {
    wall.tag = "Hitbox";
    // Placed in the way of the body, which is still moving along z. The hit must switch the script
    // off, remove the head's joint and stop the righting.
    wall.SetPosition(body.Position() + kForward * 2.0f);
    wall.Add<BoxCollider>();
  });
  RunFor(1);
  EXPECT_FALSE(ragdoll.Enabled());
  EXPECT_FALSE(ragdoll.sphereConfigJoint);
  EXPECT_FALSE(body.Get<CharacterUpright>()->keepUpright);
}

TEST_F(Prototypes, SingleClicksZigzag) {
  roll& ragdoll = Instantiate(Ragdoll);
  ragdoll.singleClick = true;
  ragdoll.fwd->SetEulerAngles({0, -45, 0});
  Frames();
  // Each press turns the sideways speed along z around, while the speed along x stays positive.
  for (const float side : {-1.f, 1.f, -1.f}) {
    ragdoll.leftPressed();
    RunFor(0.3);
    EXPECT_GT(ragdoll.capsule->Velocity().z * side, 2);
    EXPECT_GT(ragdoll.capsule->Velocity().x, 2);
  }
}

TEST_F(Prototypes, MonstersChargeAndChaseAndTheCameraFollows) {
  GameObject& charger =
      Instantiate([](GameObject& root) { root.Add<MonsterCollisionTemp>().RGBD = AddFloatingBall(root, {500, 0, 0}); });
  const auto chaser = [&](float yaw) -> Rigidbody& {
    return Instantiate([&](GameObject& root) -> Rigidbody& {
      auto& follow = root.Add<MonsterFollowTest>();
      // The yaw also serves as the height, which keeps the two chasers 180 apart so that they
      // can't collide.
      follow.MonsterRG = AddFloatingBall(root, {0, yaw, 0});
      follow.MonsterRG->mass = 100;
      follow.playerTransform = charger;
      root.SetEulerAngles({0, yaw, 0});
      return *follow.MonsterRG;
    });
  };
  const Rigidbody& facing = chaser(0);
  const Rigidbody& turned = chaser(180);
  GameObject& camera = Instantiate([&](GameObject& root) {
    root.SetPosition({500, 4, -6});
    root.Add<TempCamScript>().Target = charger;
  });
  RunFor(1);
  EXPECT_NEAR(charger.Get<Rigidbody>()->Velocity().z, -18.5f, 3.5f);
  EXPECT_EQ(facing.Velocity().x, 14);
  // A chaser runs the way it faces: turned by 180 it goes towards negative x, although its target
  // is at x 500.
  EXPECT_EQ(turned.Velocity().x, -14);
  // The camera started at just this offset, so it is only still there if it has kept up with the
  // charger.
  EXPECT_LT(glm::distance(camera.Position(), charger.Position() + Vec3(0, 4, -6)), 0.5f);
  EXPECT_GT(glm::dot(camera.Forward(), Math::Normalized(charger.Position() - camera.Position())), 0.99f);
}

}  // namespace
}  // namespace Pelmar
