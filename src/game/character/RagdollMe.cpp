/*
 * Sorts the rider's contacts by tag: ice and solid snowmen publish messages about balance, while a
 * deadly contact ends the run once, with `triggeredDeath` closing both the solid and the trigger
 * path to a second death. A solid hit starts a routine that throws the body about before it
 * publishes the death; a deadly trigger publishes it at once, without trail or push.
 */
#include "game/character/RagdollMe.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/character/SnowTrail.h"
#include "game/framework/Constants.h"
#include "game/run/Layers.h"
#include "game/run/Messages.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/AudioOveride.h"

namespace Pelmar::Core {
namespace {

constexpr char kCrashSound[] = "Crash";
constexpr float kCrashLift = 2;
constexpr float kSpeedAfterCrash = 0.7f;

bool IsIce(const Collider& collider) { return collider.Object().tag == Constants::IceZoneTag; }

}  // namespace

void RagdollMe::OnCollisionEnter(const Collision& collision) {
  // After a death this also silences the balance message for snowmen, whereas the trigger handlers
  // go on reporting ice.
  if (triggeredDeath) return;
  const GameObject& other = collision.Object();
  if (other.tag == Tags::kSnowman) Broker::Publish<Run::OnIceMessage>();
  if (other.tag != Tags::kKill) return;
  triggeredDeath = true;
  if (crashTrail) crashTrail->Play();
  const auto* sound = other.Get<AudioOveride>();
  AudioManager::Instance()->PlayFX(sound ? sound->SoundName : kCrashSound);
  StartRoutine(CrashPush(collision.impulse));
}

void RagdollMe::OnTriggerEnter(Collider& other) {
  if (IsIce(other)) Broker::Publish<Run::OnIceMessage>();
  const std::string& tag = other.Object().tag;
  if (triggeredDeath || (tag != Tags::kKill && tag != Tags::kSnowman)) return;
  triggeredDeath = true;
  AudioManager::Instance()->PlayFX(kCrashSound);
  Broker::Publish<Run::PlayerDeathMessage>();
}

void RagdollMe::OnTriggerStay(Collider& other) {
  if (IsIce(other)) Broker::Publish<Run::OnIceMessage>();
}

void RagdollMe::OnTriggerExit(Collider& other) {
  if (IsIce(other)) Broker::Publish<Run::OutOfIceMessage>();
}

Routine RagdollMe::CrashPush(Vec3 impulse) {
  // The spin follows the sign of the impulse's x: with x = -4 the torque is (-0.3, -0.5, -0.3),
  // and zero counts as positive.
  const Vec3 torque = Vec3(0.3f, 0.5f, 0.3f) * (impulse.x < 0 ? -1.f : 1.f);
  RGBD->AddRelativeForce({-impulse.x, kCrashLift, -impulse.z}, ForceMode::Impulse);
  RGBD->AddRelativeTorque(torque);
  co_await EndOfFrame();
  // Scales whatever velocity the body has a frame after the push, so a speed of 10 goes on as 7.
  RGBD->SetVelocity(RGBD->Velocity() * kSpeedAfterCrash);
  RGBD->AddRelativeTorque(torque / 2.f);
  co_await EndOfFrame();
  Broker::Publish<Run::PlayerDeathMessage>();
}

}  // namespace Pelmar::Core
