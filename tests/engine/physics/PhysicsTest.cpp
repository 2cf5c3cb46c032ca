#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/planar/Collider2D.h"
#include "engine/physics/planar/HingeJoint2D.h"
#include "engine/physics/planar/Space2D.h"
#include "engine/physics/puppet/PuppetBalance.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

using ::testing::ElementsAre;

constexpr float kTopSpeed = 35;

struct Witness : Component {
  void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.Object().name); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Object().name); }
  void OnCollisionEnter(const Collision& collision) override {
    seen.push_back("hit " + collision.Object().name);
    impulse = collision.impulse;
  }

  std::vector<std::string> seen;
  int stays = 0;
  Vec3 impulse{0};
};

BoxCollider& AddBox(std::string name, Vec3 at, Vec3 size, bool trigger = false) {
  auto& box = GameObject::Create(std::move(name)).Add<BoxCollider>();
  box.Object().SetPosition(at);
  box.size = size;
  box.isTrigger = trigger;
  return box;
}

void AddGround() { AddBox("ground", {0, -1, 0}, {400, 2, 400}); }

Rigidbody& AddRunner(Vec3 at, float speed) {
  GameObject& object = GameObject::Create("runner");
  object.SetPosition(at);
  auto& capsule = object.Add<CapsuleCollider>();
  capsule.radius = 0.3f;
  capsule.height = 1.4f;
  capsule.center = {0, 0.7f, 0};
  capsule.material = kFrictionless;
  auto& body = object.Add<Rigidbody>();
  body.freezeRotation = true;
  body.SetVelocity({0, 0, speed});
  return body;
}

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, AFastBodyMissesNoTriggerOrWall) {
  AddBox("first", {0, 0, 10}, {9, 9, 0.01f}, true);
  AddBox("second", {0, 0, 10.05f}, {9, 9, 0.01f}, true);
  AddBox("wall", {0, 0, 20}, {9, 9, 0.02f});
  AddBox("behind", {0, 0, 20.2f}, {9, 9, 0.01f}, true);
  for (float start = 0; start < 0.7f; start += 0.05f) {
    SCOPED_TRACE(start);
    Rigidbody& body = AddRunner({0, 0, start}, kTopSpeed);
    body.useGravity = false;
    body.mass = 2;
    auto& witness = body.Object().Add<Witness>();
    RunFor(1);
    std::erase_if(witness.seen, [](const std::string& event) { return event.starts_with("exit"); });
    EXPECT_THAT(witness.seen, ElementsAre("enter first", "enter second", "hit wall"));
    EXPECT_NEAR(witness.impulse.z, -2 * kTopSpeed, 1);
    EXPECT_NEAR(body.Object().Position().z, 19.69f, 0.03f);
    Destroy(body.Object());
    Frames();
  }
}

TEST_F(PhysicsTest, ABodyCrossesSeamsEvenlyAndIsDrawnBetweenSteps) {
  for (int slab = 0; slab < 20; ++slab) AddBox("slab", {0, -1, 900 + 7.f * slab}, {20, 2, 7});
  const GameObject& runner = AddRunner({0, 0, 900}, kTopSpeed).Object();
  Frames(5);
  for (int frame = 0; frame < 200; ++frame) {
    const float before = runner.Position().z;
    Frames();
    ASSERT_NEAR(runner.Position().z - before, kTopSpeed * kFrame, 0.005f) << frame;
    ASSERT_NEAR(runner.Position().y, 0, 0.02f) << frame;
  }
}

TEST_F(PhysicsTest, RampsOfEitherKindLaunchAFastBody) {
  AddGround();
  const std::vector<Vec3> corners{{-2, 0, 0}, {2, 0, 0}, {-2, 1.3f, 6}, {2, 1.3f, 6}, {-2, 0, 6}, {2, 0, 6}};
  for (const bool hull : {true, false}) {
    auto& ramp = GameObject::Create().Add<MeshCollider>();
    const Vec3 foot{hull ? 10 : -10, 0, 5};
    ramp.Object().SetPosition(foot);
    hull ? ramp.SetHull(corners) : ramp.SetMesh(corners, {0, 2, 1, 1, 2, 3});
    const Rigidbody& body = AddRunner({foot.x, 0, 0}, kTopSpeed);
    RunFor(0.4);
    EXPECT_NEAR(body.Velocity().y, 6, 1.2f) << hull;
    EXPECT_NEAR(body.Velocity().z, 33, 1) << hull;
    EXPECT_NEAR(body.Object().Position().x, foot.x, 0.05f) << hull;
  }
}

TEST_F(PhysicsTest, TriggersFollowLayersAndMayBeSwitchedOffFromACallback) {
  AddBox("zone", {0, 0, 3}, {9, 9, 2}, true);
  AddBox("other layer", {0, 0, 3}, {9, 9, 2}, true).Object().layer = 5;
  Physics::Layers().SetMeets(0, 5, false);
  Collider& gate = AddBox("gate", {0, 0, 8}, {9, 9, 1}, true);
  Collider& miss = AddBox("miss", {0, 0, 8.01f}, {9, 9, 1}, true);
  gate.TriggerEntered().Subscribe(bag, [&] {
    miss.SetEnabled(false);
    Destroy(gate.Object());
  });
  Rigidbody& body = AddRunner(Vec3(0), 10);
  body.useGravity = false;
  auto& witness = body.Object().Add<Witness>();
  RunFor(1.5);
  EXPECT_THAT(witness.seen, ElementsAre("enter zone", "exit zone", "enter gate"));
  EXPECT_NEAR(witness.stays, 12, 1);
}

TEST_F(PhysicsTest, AReleasedBoxFallsAndComesToRestWhereCastsFindIt) {
  AddGround();
  GameObject& crate = AddBox("crate", {0, 3, 0}, Vec3(1)).Object();
  crate.SetEulerAngles({20, 0, 10});
  auto& body = crate.Add<Rigidbody>();
  body.isKinematic = true;
  RunFor(0.5);
  EXPECT_EQ(crate.Position().y, 3);
  body.isKinematic = false;
  RunFor(4);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
  EXPECT_LT(glm::length(body.Velocity()), 0.05f);

  const auto hit = Physics::Raycast(crate.Position() + kUp * 5.f, -kUp, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->Object(), &crate);
  EXPECT_NEAR(hit->point.y, 1, 0.03f);
  EXPECT_NEAR(Physics::SphereCast({9, 5, 0}, 1, -kUp, 100)->distance, 4, 0.01f);
  EXPECT_FALSE(Physics::SphereCast({9, 5, 0}, 1, -kUp, 3.9f));
  EXPECT_FALSE(Physics::Raycast({9, 5, 0}, -kUp, 100, BitOfLayer(3)));
}

TEST_F(PhysicsTest, AHingeSpringsToItsTargetWithinItsLimits) {
  GameObject& door = AddBox("door", {5, 5, 5}, {2, 2, 0.2f}).Object();
  auto& hinge = Instantiate([&](GameObject& root) -> HingeJoint& {
    door.SetParent(&root);
    auto& made = door.Add<HingeJoint>();
    made.anchor = {-1, 0, 0};
    made.axis = kUp;
    made.useLimits = true;
    made.limits = {-20, 60};
    made.spring = {40, 10, 45};
    return made;
  });
  RunFor(3);
  EXPECT_NEAR(door.EulerAngles().y, 45, 1);
  hinge.spring.targetPosition = -90;
  RunFor(3);
  EXPECT_NEAR(hinge.Angle(), -20, 1);
  EXPECT_LT(glm::distance(door.TransformPoint(hinge.anchor), Vec3(4, 5, 5)), 0.02f);
}

TEST_F(PhysicsTest, PegsFlickAHingedPointerAndItsMotorBringsItBack) {
  GameObject& space = GameObject::Create();
  space.Add<Space2D>();
  GameObject& wheel = space.AddChild();
  GameObject& peg = wheel.AddChild();
  peg.SetLocalPosition({-300, 0, 0});
  peg.Add<Collider2D>();
  // A dot that the pointer only notices, an eighth of a turn ahead of the peg.
  GameObject& dot = wheel.AddChild("dot");
  dot.SetLocalPosition({-212, 212, 0});
  dot.Add<Collider2D>().isTrigger = true;
  GameObject& pointer = space.AddChild();
  pointer.SetLocalPosition({0, 350, 0});
  pointer.SetLocalEulerAngles({0, 0, 180});
  pointer.Add<Collider2D>().points = {{-15, 0}, {15, 0}, {0, 60}};
  auto& hinge = pointer.Add<HingeJoint2D>();
  hinge.restAngle = 180;
  hinge.useMotor = true;
  struct Clicks : Component, TriggerListener2D {
    void OnTriggerEnter2D(Collider2D& other) override { seen.push_back("enter " + other.Object().name); }
    void OnTriggerExit2D(Collider2D& other) override { seen.push_back("exit " + other.Object().name); }
    std::vector<std::string> seen;
  };
  const auto& clicks = pointer.Add<Clicks>();

  float widest = 0;
  float widestBeforeThePeg = 0;
  for (int frame = 0; frame < 180; ++frame) {
    wheel.Rotate({0, 0, -1});
    Frames();
    widest = std::max(widest, pointer.LocalEulerAngles().z - 180);
    if (frame < 70) widestBeforeThePeg = std::max(widestBeforeThePeg, std::abs(pointer.LocalEulerAngles().z - 180));
  }
  EXPECT_GT(widest, 25);
  EXPECT_LT(widestBeforeThePeg, 0.01f);
  EXPECT_NEAR(pointer.LocalEulerAngles().z, 180, 1);
  EXPECT_THAT(clicks.seen, ElementsAre("enter dot", "exit dot"));
}

/// A figure of eleven limbs on a running capsule.
PuppetBalance& AddPuppet(float speed) {
  return Instantiate([speed](GameObject& root) -> PuppetBalance& {
    Rigidbody& carrier = AddRunner(Vec3(0), speed);
    carrier.Object().SetParent(&root);
    GameObject& object = root.AddChild();
    auto& balance = object.Add<PuppetBalance>();
    auto& rig = object.Add<PuppetRig>();
    balance.rig = rig;
    rig.carrier = carrier;
    const auto limb = [&rig](GameObject& parent, Vec3 at, const PuppetRig::Limb& shape) -> GameObject& {
      GameObject& bone = parent.AddChild();
      bone.SetLocalPosition(at);
      rig.AddMuscle(bone, shape);
      return bone;
    };
    GameObject& hips = limb(carrier.Object(), {0, 0.45f, 0}, {.tip = {0, 0.15f, 0}, .radius = 0.2f, .mass = 3});
    GameObject& chest = limb(hips, {0, 0.15f, 0}, {.tip = {0, 0.2f, 0}, .radius = 0.2f, .mass = 2});
    limb(chest, {0, 0.2f, 0}, {.tip = {0, 0.6f, 0}, .radius = 0.3f, .mass = 2});
    for (const float side : {-1.f, 1.f}) {
      const Vec3 out{side * 0.18f, 0, 0}, down{0, -0.2f, 0};
      limb(limb(chest, {side * 0.2f, 0.15f, 0}, {out, 0.07f}), out, {out, 0.07f});
      limb(limb(hips, {side * 0.1f, 0, 0}, {down, 0.08f}), down, {down, 0.08f});
    }
    return balance;
  });
}

float WidestJoint(const PuppetRig& rig) {
  float widest = 0;
  for (const auto& muscle : rig.Muscles()) {
    const auto* joint = muscle.rigidbody->Object().Get<Joint>();
    if (!joint) continue;
    const Vec3 socket = joint->connectedBody->Object().TransformPoint(muscle.target->LocalPosition());
    widest = std::max(widest, glm::distance(socket, muscle.rigidbody->Object().Position()));
  }
  return widest;
}

TEST_F(PhysicsTest, ARagdollCrashingAtTopSpeedStaysInOnePieceAndRepeatsExactly) {
  AddGround();
  AddBox("wall", {0, 0, 12}, {40, 40, 0.1f}).Object().SetEulerAngles({0, 15, 0});
  Collider& deadly = AddBox("deadly", {0, 0, 9}, {40, 40, 0.01f}, true);
  struct Crash {
    const char* what;
    bool killedByTheTrigger;
    float keptSpeed, rebound, toss, tumble;
  };
  // Limp a moment before the wall at its full speed, and thrown up and spinning by a touch just before it.
  for (const Crash& crash : {Crash{"limp", false, 1, 0, 0, 0}, Crash{"thrown", true, 0.6f, 0.25f, 0.55f, 0.8f}}) {
    SCOPED_TRACE(crash.what);
    std::vector<Vec3> ends;
    for (int attempt = 0; attempt < 2; ++attempt) {
      PuppetRig& rig = *AddPuppet(kTopSpeed).rig;
      rig.keptSpeed = crash.keptSpeed;
      rig.rebound = crash.rebound;
      rig.toss = crash.toss;
      rig.tumble = crash.tumble;
      Bag killing;
      if (crash.killedByTheTrigger) {
        deadly.TriggerEntered().Subscribe(killing, [&rig] { rig.state = PuppetRig::State::Dead; });
      }
      Frames(6);
      if (!crash.killedByTheTrigger) rig.state = PuppetRig::State::Dead;
      float widest = 0;
      float highest = 0;
      for (int frame = 0; frame < 294; ++frame) {
        Frames();
        widest = std::max(widest, WidestJoint(rig));
        highest = std::max(highest, rig.Muscles().front().target->Position().y);
      }
      EXPECT_EQ(rig.state, PuppetRig::State::Dead);
      if (crash.toss > 0) EXPECT_GT(highest, 1);
      EXPECT_LT(widest, 0.1f);
      EXPECT_LT(WidestJoint(rig), 0.01f);
      for (const auto& muscle : rig.Muscles()) {
        const Vec3 bone = muscle.target->Position();
        EXPECT_LT(glm::dot(bone - Vec3(0, 0, 12), Math::Euler(0, 15, 0) * kForward), 0);
        EXPECT_NEAR(bone.y, 0.25f, 0.3f);
        EXPECT_LT(glm::length(muscle.rigidbody->Velocity()), 0.3f);
      }
      ends.push_back(rig.Muscles().back().target->Position());
      Destroy(rig.Object().TopLevel());
      Frames(6);
    }
    EXPECT_LT(glm::distance(ends[0], ends[1]), 1e-5f);
  }
}

TEST_F(PhysicsTest, APuppetShakesOffAPushButIsFelledByABlowAndGetsUp) {
  AddGround();
  const PuppetBalance& balance = AddPuppet(5);
  const auto& muscles = balance.rig->Muscles();
  const auto headTilt = [&] { return Math::Angle(muscles[2].target->Up(), kUp); };
  Frames(5);
  for (const auto& muscle : muscles) muscle.rigidbody->AddForce({0, 200, -350});
  Frames(5);
  EXPECT_GT(headTilt(), 1);
  RunFor(1);
  EXPECT_EQ(balance.CurrentState(), PuppetBalance::State::Puppet);
  EXPECT_LT(headTilt(), 0.01f);

  muscles[0].rigidbody->AddForce({40, 0, 0}, ForceMode::Impulse);
  RunFor(1.4);
  EXPECT_EQ(balance.CurrentState(), PuppetBalance::State::Unpinned);
  EXPECT_GT(headTilt(), 30);
  RunFor(5);
  EXPECT_EQ(balance.CurrentState(), PuppetBalance::State::Puppet);
  EXPECT_LT(headTilt(), 0.01f);
}

TEST_F(PhysicsTest, KinematicMusclesKeepToTheAnimationAndDisabledOnesStayOutOfTheWay) {
  AddGround();
  for (const PuppetRig::Mode mode : {PuppetRig::Mode::Kinematic, PuppetRig::Mode::Disabled}) {
    const bool kinematic = mode == PuppetRig::Mode::Kinematic;
    SCOPED_TRACE(kinematic ? "kinematic" : "disabled");
    // Floating where only a hand passes.
    Rigidbody& ball = AddBox("ball", {0.5f, 0.75f, 3}, Vec3(0.1f)).Object().Add<Rigidbody>();
    ball.useGravity = false;
    PuppetRig& rig = *AddPuppet(5).rig;
    rig.mode = mode;
    const auto& muscles = rig.Muscles();
    const Vec3 headStart = muscles[2].rigidbody->Object().Position();
    Frames(5);
    // Neither a push nor death lets them go.
    for (const auto& muscle : muscles) muscle.rigidbody->AddForce({0, 200, -350});
    rig.state = PuppetRig::State::Dead;
    float farthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Frames();
      const Vec3 head = muscles[2].rigidbody->Object().Position();
      const Vec3 socket = muscles[2].target->Position();
      farthest = std::max(farthest, glm::distance(head, kinematic ? socket : headStart));
    }
    EXPECT_FALSE(rig.IsLimp());
    EXPECT_LT(farthest, kinematic ? 5 * kFrame + 0.01f : 0.01f);  // bones are drawn between steps
    if (kinematic) EXPECT_GT(glm::length(ball.Velocity()), 1);
    if (!kinematic) EXPECT_EQ(ball.Object().Position(), Vec3(0.5f, 0.75f, 3));
    Destroy(rig.Object().TopLevel());
    Destroy(ball.Object());
    Frames();
  }
}

}  // namespace
}  // namespace Pelmar::Engine
