/*
 * Keeps a Box2D world in metres beside the scene. Start makes one body for each collider found.
 * LateUpdate then reads the objects' poses into the bodies, advances the world in short steps and
 * writes the angles of hinged bodies back. Meetings with triggers are queued while Box2D is at
 * work, and listeners hear of them last, when the world has finished stepping and the new
 * rotations are set.
 */
#include "engine/physics/planar/Space2D.h"

#include <box2d/box2d.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/planar/Collider2D.h"
#include "engine/physics/planar/HingeJoint2D.h"

namespace Pelmar::Engine {
namespace {

constexpr float kUnitsPerMetre = 100;
constexpr float kLongestStep = 1 / 240.f;
/// Further than this in a frame, a collider has been put there. In metres.
constexpr float kLongestGlide = 3;
constexpr float kMotorTorque = 50;
constexpr float kAngularDamping = 8;

b2Vec2 InMetres(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }

void AddShape(b2Body& body, const Collider2D& collider) {
  b2CircleShape circle;
  circle.m_radius = collider.radius / kUnitsPerMetre;
  circle.m_p = InMetres(collider.offset);
  b2PolygonShape polygon;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  if (const int count = static_cast<int>(collider.points.size())) {
    if (count < 3 || count > b2_maxPolygonVertices) throw std::logic_error(collider.Object().Path() + ": bad outline");
    std::vector<b2Vec2> corners;
    corners.reserve(collider.points.size());
    for (const Vec2& point : collider.points) corners.push_back(InMetres(point + collider.offset));
    polygon.Set(corners.data(), count);
    fixture.shape = &polygon;
  }
  fixture.density = 1;
  fixture.friction = 0;
  fixture.isSensor = collider.isTrigger;
  body.CreateFixture(&fixture);
}

}  // namespace

struct Space2D::Simulation : b2ContactListener {
  struct Part {
    Ref<Collider2D> collider;
    Ref<HingeJoint2D> hinge;
    b2Body* body = nullptr;
    b2RevoluteJoint* joint = nullptr;
  };
  struct Meeting {
    Ref<Collider2D> own;
    Ref<Collider2D> other;
    bool entered;
  };

  void BeginContact(b2Contact* contact) override { Note(*contact, true); }
  void EndContact(b2Contact* contact) override { Note(*contact, false); }

  void Note(b2Contact& contact, bool entered) {
    if (!contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor()) return;
    // The user data is an index into `parts`, so entries must keep their places for as long as the
    // world lives.
    const Part& a = parts[contact.GetFixtureA()->GetBody()->GetUserData().pointer];
    const Part& b = parts[contact.GetFixtureB()->GetBody()->GetUserData().pointer];
    meetings.push_back({a.collider, b.collider, entered});
    meetings.push_back({b.collider, a.collider, entered});
  }

  void Add(Collider2D& collider) {
    Part part{collider, collider.Object().Get<HingeJoint2D>()};
    b2BodyDef body;
    body.type = part.hinge ? b2_dynamicBody : b2_kinematicBody;
    body.angularDamping = kAngularDamping;
    // Disabled at first, so that the first Read puts the body in place instead of sweeping it
    // there from the origin.
    body.allowSleep = body.enabled = false;
    body.userData.pointer = parts.size();
    part.body = world.CreateBody(&body);
    AddShape(*part.body, collider);
    if (part.hinge) {
      const b2BodyDef pin;
      b2RevoluteJointDef joint;
      joint.bodyA = world.CreateBody(&pin);
      joint.bodyB = part.body;
      joint.maxMotorTorque = kMotorTorque;
      joint.enableLimit = true;
      part.joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&joint));
    }
    parts.push_back(part);
  }

  /// Hinged bodies take their object's pose at once; the others get there in `seconds`.
  static void Read(const Part& part, const GameObject& space, float seconds) {
    const bool live = part.collider && part.collider->IsActiveAndEnabled();
    const bool wasLive = part.body->IsEnabled();
    part.body->SetEnabled(live);
    if (!live) return;
    const GameObject& object = part.collider->Object();
    const b2Vec2 position = InMetres(Vec2(space.InverseTransformPoint(object.Position())));
    const Vec3 right = space.InverseTransformDirection(object.Right());
    const float degrees = std::atan2(right.y, right.x) * Math::kRadToDeg;

    if (part.hinge) {
      const float rest = part.hinge->restAngle, limit = part.hinge->limit * Math::kDegToRad;
      // With the pin turned to the rest angle, the joint angle is the offset from rest, and the
      // limits lie evenly around 0.
      part.joint->GetBodyA()->SetTransform(position, rest * Math::kDegToRad);
      // Measured the short way round from rest. With rest at 170 and the object at -175, the body
      // is set to 185, so the joint reads 15 and not -345.
      part.body->SetTransform(position, (rest + Math::DeltaAngle(rest, degrees)) * Math::kDegToRad);
      part.joint->SetLimits(-limit, limit);
      part.joint->EnableMotor(part.hinge->useMotor);
      return;
    }
    const b2Vec2 travel = position - part.body->GetPosition();
    // Moving 30 units in 0.02 s gives 0.3 m at 15 m/s, so the body arrives as the frame's last
    // step ends and pushes what it meets. After a longer jump, or when it has just become live, it
    // is placed without speed.
    const bool glides = wasLive && travel.Length() < kLongestGlide;
    part.body->SetTransform(glides ? part.body->GetPosition() : position, degrees * Math::kDegToRad);
    part.body->SetLinearVelocity((glides ? 1 / seconds : 0) * travel);
  }

  void Step(float seconds) {
    for (const Part& part : parts) {
      // Set anew before each step, so the motor slows as it nears rest: 0.1 rad off at a rate of
      // 25 asks for -2.5 rad/s.
      if (part.hinge) part.joint->SetMotorSpeed(-part.hinge->motorRate * part.joint->GetJointAngle());
    }
    world.Step(seconds, 8, 3);
  }

  b2World world{{0, 0}};
  std::vector<Part> parts;
  std::vector<Meeting> meetings;
};

Space2D::Space2D() : simulation(std::make_unique<Simulation>()) {}

Space2D::~Space2D() = default;

void Space2D::Start() {
  simulation->world.SetContactListener(simulation.get());
  // Inactive ones are included because colliders are gathered only here; Read enables their bodies
  // once they become active.
  for (Collider2D* collider : Object().GetAllInChildren<Collider2D>(Inactive::Include)) simulation->Add(*collider);
}

void Space2D::LateUpdate() {
  const float seconds = Time::Delta();
  // In a pause there is nothing to step, and Read would divide by zero.
  if (seconds <= 0) return;
  for (const auto& part : simulation->parts) Simulation::Read(part, Object(), seconds);
  // A frame of 0.02 s holds 4.8 of the longest steps, so it is cut into 5 of 0.004 s.
  const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
  for (int step = 0; step < steps; ++step) simulation->Step(seconds / static_cast<float>(steps));

  for (const auto& part : simulation->parts) {
    if (!part.hinge || !part.body->IsEnabled()) continue;
    part.hinge->Object().SetRotation(Object().Rotation() * glm::angleAxis(part.body->GetAngle(), kForward));
  }
  // The queue is emptied before any listener runs. Entries with a collider that no longer exists
  // are skipped.
  for (const auto& [own, other, entered] : std::exchange(simulation->meetings, {})) {
    TriggerListener2D* listener = own && other ? own->Object().Get<TriggerListener2D>() : nullptr;
    if (listener) Guarded([&] { entered ? listener->OnTriggerEnter2D(*other) : listener->OnTriggerExit2D(*other); });
  }
}

}  // namespace Pelmar::Engine
