/*
 * Switches a set of jointed bodies between following an animated figure and driving it.
 * FixedUpdate decides whether the muscles are simulated, then throws them once as they go limp or
 * pins them to the animation while they are not. Each frame the animation is read as poses
 * relative to the carrier, and these are the targets of the next fixed steps. While simulated,
 * MapBones blends the bodies' poses into the bones afterwards. `muscles` and `tracks` share their
 * indices, with the hips at 0.
 */
#include "engine/physics/puppet/PuppetRig.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Pelmar::Engine {
namespace {

constexpr int kSubsteps = 4;
constexpr float kMostSpin = 25;
constexpr float kDrag = 0.35f;
constexpr float kAngularDrag = 1.2f;
constexpr PhysicsMaterial kPlush{0.7f, 0.3f, PhysicsMaterial::Combine::Maximum, PhysicsMaterial::Combine::Maximum};

/// A fully pinned muscle closes its distance to the animation at this rate per second.
constexpr float kPinRate = 14;
constexpr float kShakeSeconds = 0.7f;
constexpr float kBlendSeconds = 0.25f;
/// A wall stops the carrier a few steps before the figure goes limp. This much of its speed is remembered each step.
constexpr float kMomentumKept = 0.93f;
constexpr float kFastestToss = 8;
constexpr float kFastestTumble = 14;

/// The axis of the shortest turn, as long as its angle in radians.
Vec3 TurnBetween(Quat from, Quat to) {
  Quat turn = to * glm::inverse(from);
  // A quaternion and its negative are the same rotation. Flipping a negative w takes the short
  // way: a turn of 350 degrees becomes one of 10 the other way.
  if (turn.w < 0) turn = -turn;
  const Vec3 axis{turn.x, turn.y, turn.z};
  return Math::Normalized(axis) * 2.f * std::atan2(glm::length(axis), turn.w);
}

}  // namespace

void PuppetRig::AddMuscle(GameObject& bone, const Limb& limb) {
  GameObject& part = Object().AddChild(bone.name + " muscle");
  part.SetPosition(bone.Position());
  part.SetRotation(bone.Rotation());
  auto& body = part.Add<Rigidbody>();
  body.mass = limb.mass;
  body.isKinematic = true;
  body.maxAngularVelocity = kMostSpin;
  body.angularDrag = kAngularDrag;
  body.substeps = kSubsteps;
  // One group for all muscles and the carrier, so that parts which overlap don't push each other
  // away.
  body.group = Object();
  if (carrier) carrier->group = Object();

  GameObject& shape = part.AddChild("Shape");
  shape.SetLocalPosition(limb.tip / 2.f);
  shape.SetLocalRotation(Math::FromToRotation(kUp, limb.tip));
  auto& capsule = shape.Add<CapsuleCollider>();
  capsule.radius = limb.radius;
  capsule.height = glm::length(limb.tip);
  capsule.material = kPlush;
  capsule.setsOffTriggers = false;
  capsule.SetEnabled(false);

  // Searched from the latest back, so with hips, spine and arm added in that order, the arm finds
  // the spine before the hips. The hips find nothing and get no joint.
  const auto above = std::find_if(muscles.rbegin(), muscles.rend(),
                                  [&](const Muscle& muscle) { return bone.IsUnder(*muscle.target); });
  if (above != muscles.rend()) {
    auto& joint = part.Add<ConfigurableJoint>();
    joint.connectedBody = above->rigidbody;
    joint.axis = limb.tip;
    joint.swing = limb.swing;
    joint.twist = {-limb.twist, limb.twist};
  }
  muscles.push_back({bone, body, capsule, limb.pin});
  tracks.emplace_back();
}

void PuppetRig::OnEnable() { ReadAnimation(); }

void PuppetRig::OnDisable() {
  SetSimulated(false);
  for (const Muscle& muscle : muscles) muscle.collider->SetEnabled(false);
  limp = false;
  mappingWeight = shakenFor = 0;
}

void PuppetRig::FixedUpdate() {
  const Vec3 velocity = carrier->isKinematic ? Vec3(0) : carrier->Velocity();
  momentum *= kMomentumKept;
  // If a wall stops a carrier that moved at 10, about 8 is still remembered three steps later, for
  // Throw to use.
  if (glm::length(velocity) >= glm::length(momentum)) momentum = velocity;

  const bool active = mode == Mode::Active && carrier->IsActiveAndEnabled();
  const bool wasLimp = std::exchange(limp, active && (state == State::Dead || pinWeight <= 0));
  const bool pushed = std::any_of(muscles.begin(), muscles.end(),
                                  [](const Muscle& muscle) { return muscle.rigidbody->PendingImpulse() != Vec3(0); });
  shakenFor = active && (pushed || limp || pinWeight < 1) ? kShakeSeconds : std::max(0.f, shakenFor - Time::Delta());
  // The weight stays at 1 until 0.25 s of the shake are left and then fades: 0.1 s left gives 0.4.
  mappingWeight = active ? Math::Clamp01(shakenFor / kBlendSeconds) : 0;

  // This must come before SetSimulated, so that muscles which wake in this step start from the
  // animated pose.
  if (!simulated && mode != Mode::Disabled) Follow();
  SetSimulated(mappingWeight > 0);
  for (const Muscle& muscle : muscles) {
    muscle.collider->SetEnabled(simulated || mode == Mode::Kinematic);
    muscle.collider->isTrigger = simulated && !limp;  // a shaken figure must not snag on the ground
    muscle.rigidbody->useGravity = limp;
    muscle.rigidbody->gravityScale = carrier->gravityScale;
    muscle.rigidbody->drag = limp ? kDrag : 0;
  }
  // Only on the step in which it goes limp, and after SetSimulated, which would overwrite these
  // velocities with the carrier's.
  if (limp && !wasLimp) Throw();
  if (simulated && !limp) Pin();
}

PuppetRig::Pose PuppetRig::Target(std::size_t muscle) const {
  // Kept relative to the carrier, so the target moves along with it in fixed steps between two
  // readings of the animation.
  const Pose& local = tracks[muscle].inCarrier;
  return {carrier->Object().TransformPoint(local.position), carrier->Object().Rotation() * local.rotation};
}

void PuppetRig::Follow() {
  for (std::size_t i = 0; i < muscles.size(); ++i) {
    const Pose target = Target(i);
    muscles[i].rigidbody->Object().SetPosition(target.position);
    muscles[i].rigidbody->Object().SetRotation(target.rotation);
  }
}

void PuppetRig::SetSimulated(bool on) {
  if (std::exchange(simulated, on) == on) return;
  // Hooked in only now, it runs after the animator and before any LateUpdate that looks at the bones.
  mapping.Dispose();
  if (on) mapping = World::Every(Phase::Animation, UntilDisabled(), [this] { MapBones(); });
  for (const Muscle& muscle : muscles) {
    muscle.rigidbody->isKinematic = !on;
    muscle.rigidbody->SetVelocity(on ? carrier->Velocity() : Vec3(0));
    muscle.rigidbody->SetAngularVelocity(Vec3(0));
  }
}

void PuppetRig::Pin() {
  for (std::size_t i = 0; i < muscles.size(); ++i) {
    Rigidbody& body = *muscles[i].rigidbody;
    const Pose target = Target(i);
    const float grip = muscles[i].pin * pinWeight;
    // A muscle 0.1 behind its target aims for 1.4 more than the carrier's velocity. A grip of 0.3
    // takes it 30% of the way to that in each step.
    const Vec3 velocity = carrier->Velocity() + (target.position - body.Object().Position()) * kPinRate;
    const Vec3 spin = TurnBetween(body.Object().Rotation(), target.rotation) * kPinRate;
    body.SetVelocity(Math::Lerp(body.Velocity(), velocity, grip));
    body.SetAngularVelocity(Math::Lerp(body.AngularVelocity(), spin, grip));
  }
}

void PuppetRig::Throw() {
  if (muscles.empty()) return;
  const float speed = glm::length(momentum);
  const Vec3 left = carrier->Velocity();
  // With 10 remembered, 2 left and a rebound of 0.5, the figure gets 2 - 8 * 0.5 = -2 and flies
  // back from the wall.
  const Vec3 velocity = left * keptSpeed - (momentum - left) * rebound + kUp * std::min(speed * toss, kFastestToss);
  const Vec3 spin = Math::Normalized(glm::cross(kUp, velocity)) * std::min(speed * tumble, kFastestTumble);
  const Vec3 hips = muscles.front().rigidbody->Object().Position();
  for (const Muscle& muscle : muscles) {
    // Each limb gets the speed it would have if the whole figure turned stiffly about the hips, so
    // the joints aren't torn at the start.
    muscle.rigidbody->SetVelocity(velocity + glm::cross(spin, muscle.collider->Object().Position() - hips));
    muscle.rigidbody->SetAngularVelocity(spin);
  }
}

/// What the animation didn't write since the last mapping goes back to what it was before it.
void PuppetRig::ReadAnimation() {
  const GameObject& frame = carrier->Object();
  for (std::size_t i = 0; i < muscles.size(); ++i) {
    GameObject& bone = *muscles[i].target;
    Track& track = tracks[i];
    // A bone that still holds exactly the mapped value was not animated since. Without the reset,
    // the ragdoll's own pose would be taken for animation. Parents must come first, because the
    // world poses read below depend on them.
    if (bonesMapped && bone.LocalPosition() == track.mapped.position) bone.SetLocalPosition(track.animated.position);
    if (bonesMapped && bone.LocalRotation() == track.mapped.rotation) bone.SetLocalRotation(track.animated.rotation);
    track.animated = {bone.LocalPosition(), bone.LocalRotation()};
    track.inCarrier = {frame.InverseTransformPoint(bone.Position()), glm::inverse(frame.Rotation()) * bone.Rotation()};
  }
  bonesMapped = false;
}

void PuppetRig::LateUpdate() {
  if (!simulated && mode != Mode::Disabled) ReadAnimation();
}

/// Only the hips take their muscle's position, so no joint is ever drawn stretched.
void PuppetRig::MapBones() {
  ReadAnimation();
  for (std::size_t i = 0; i < muscles.size(); ++i) {
    GameObject& bone = *muscles[i].target;
    const GameObject& part = muscles[i].rigidbody->Object();
    if (i == 0) bone.SetPosition(Math::Lerp(bone.Position(), part.Position(), mappingWeight));
    // Blended from the stored target and not from the bone's present rotation, which has already
    // turned with the parent mapped before it.
    bone.SetRotation(Math::Lerp(Target(i).rotation, part.Rotation(), mappingWeight));
    tracks[i].mapped = {bone.LocalPosition(), bone.LocalRotation()};
  }
  bonesMapped = true;
}

}  // namespace Pelmar::Engine
