/*
 * Holds a ragdoll up with pairs of opposed forces and pushes it about from the keys. Each upright
 * component works on its own body in the physics step, while the key handling pushes one body and
 * turns another. Falling is one-way: it stops the uprights, destroys the joints, and disables both
 * the animator and the key handling. A collision with a tagged object takes the same path as the
 * key.
 */
#include "game/extras/prototypes/RagdollPrototype.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/animation/Animator.h"

namespace Pelmar {
namespace {

// The result has length 1, so a pitched `fwd` pushes as hard as a level one. The axis value is
// multiplied in beforehand, so only its sign counts: 0.3 pushes like 1.
Vec3 Level(Vec3 direction) { return Math::Normalized(Vec3(direction.x, 0, direction.z)); }

}  // namespace

void CharacterUpright::Awake() {
  rigidbody = Object().Get<Rigidbody>();
  rigidbody->maxAngularVelocity = overrideMAxForce ? 300 : 40;
}

void CharacterUpright::FixedUpdate() {
  if (keepUpright) {
    const Vec3 place = Object().Position();
    const Vec3 arm = Object().TransformPoint({0, uprightOffset, forwardOffset}) - place;
    // With the defaults the top gets 20 up and the bottom 10 down. The opposed 10s only turn a
    // tilted body, and the extra 10 is a net lift.
    rigidbody->AddForceAtPosition({0, uprightForce + additionalUpwardForce, forwardForce}, place + arm);
    rigidbody->AddForceAtPosition({0, -uprightForce, -forwardForce}, place - arm);
  }
  if (dampenAngularForce > 0) {
    // A damping of 5 at a step of 0.02 s keeps 90% of the spin. The product has to stay below 1,
    // or the spin changes sign.
    rigidbody->SetAngularVelocity(rigidbody->AngularVelocity() * (1 - Time::Delta() * dampenAngularForce));
  }
}

void roll::Start() {
  rb = overrdideRB ? overrdideRB.Get() : Object().Get<Rigidbody>();
  capsuleUpright = Object().Get<CharacterUpright>();
  capsuleConfigJoint = Object().Get<ConfigurableJoint>();
}

void roll::FixedUpdate() {
  const Input& input = World::Get<Input>();
  rb->AddForce(Level(fwd->Forward() * input.GetAxis(Input::Axis::Vertical)) * speed);
  rb->AddForce(Level(fwd->Right() * input.GetAxis(Input::Axis::Horizontal)) * speed);
  const auto turn = [this](float side) {
    capsule->Object().SetRotation(rb->Object().Rotation() * Math::Euler({0, side * rotateSpeed * Time::Delta(), 0}));
  };
  if (input.IsHeld(Key::Q)) turn(-1);
  if (input.IsHeld(Key::E)) turn(1);
  if (input.WasPressed(Key::Space)) rb->AddForce(kUp * static_cast<float>(jumpForce), ForceMode::Impulse);
  animController->SetBool("isWalking", input.IsHeld(Key::W) || input.IsHeld(Key::Up));
  if (input.WasPressed(Key::Slash) || input.WasPressed(Key::L)) FallDown();

  if (std::exchange(changedDirection, false)) {
    // Drops the speed of the old direction for one step, and the steady push sets in on the next.
    // The flag starts out true, so the first step also begins at rest.
    rb->SetVelocity(Vec3(0));
  } else {
    rb->AddForce(forceOn * 1.15f * Time::Delta());
  }
}

void roll::FallDown() {
  for (const auto& upright : {capsuleUpright, headUpright, hipUpright, torsoUpright}) {
    if (upright) upright->keepUpright = false;
  }
  for (const auto& joint : {capsuleConfigJoint, sphereConfigJoint, jointConfigJoint}) {
    if (joint) Destroy(*joint);
  }
  // Disabling the component ends the key handling from the next step on; when called from
  // `FixedUpdate`, the rest of that step still runs.
  animController->SetEnabled(false);
  SetEnabled(false);
}

void roll::Strafe(bool left) { singleClick ? changeDirection() : rb->AddForce(SidePush(left)); }

void roll::changeDirection() {
  forceOn = SidePush(moveLeft);
  moveLeft = !moveLeft;
  changedDirection = true;
}

Vec3 roll::SidePush(bool left) const { return Level(fwd->Right() * Vec3(1, 0, left ? 1 : -1)) * strafeForce * speed; }

void dropPlayer::OnCollisionEnter(const Collision& collision) {
  if (collision.Object().tag == "Hitbox") playerController_script->FallDown();
}

}  // namespace Pelmar
