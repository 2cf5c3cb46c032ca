/*
 * Turns the body's motion into animator parameters, a tilted figure and snow effects. Each update
 * reads turn rate and ground contact from the character, smooths the lean and then shows the snow.
 * `ShowSnow` relies on the flight time of the previous update to notice a landing, so the timer
 * may only be reset after it.
 */
#include "game/character/CharacterAnimationThirdPerson.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "game/character/AnimatorParams.h"
#include "game/character/CharacterThirdPerson.h"

namespace Pelmar {
namespace {

/// Degrees per second.
constexpr float kFullLeanTurnRate = 95;
constexpr float kLeanSeconds = 0.12f;
constexpr float kTiltRate = 12;
constexpr float kSteepestTilt = 35;
/// Nearer to the ground than this, the gear is in the snow.
constexpr float kTouchingDistance = 0.12f;
/// A shorter hop is no flight.
constexpr float kShortestFlight = 0.15f;
constexpr float kFullCarveRate = 9;
constexpr int kLandingPuff = 24;

}  // namespace

void CharacterAnimationThirdPerson::Update() {
  const float seconds = Time::Delta();
  // An idle body skips its ground check, so its distance may be out of date; idle therefore counts
  // as touching.
  const bool touching = character->GroundDistance() < kTouchingDistance || animator->GetBool(AnimatorParams::kIsIdle);
  // Turning right at 47.5 degrees a second asks for a lean of 0.5; from 95 on it is 1.
  const float wantedLean = std::clamp(character->TurnRate() / kFullLeanTurnRate, -1.f, 1.f);
  lean = Math::SmoothDamp(lean, wantedLean, leanVelocity, kLeanSeconds, seconds);
  ShowSnow(touching);
  timeInAir = touching ? 0 : timeInAir + seconds;
  animator->SetFloat(AnimatorParams::kLean, lean);
  animator->SetBool(AnimatorParams::kAirborne, timeInAir > kShortestFlight);

  const Vec3 normal = Object().InverseTransformDirection(touching ? character->GroundNormal() : kUp);
  // Limits the tilt, not the slope: on ground 50 degrees steep the figure tilts by 35.
  const Quat tilt = Math::RotateTowards(kNoRotation, Math::FromToRotation(kUp, normal), kSteepestTilt);
  figure->SetLocalRotation(Math::Lerp(figure->LocalRotation(), tilt, kTiltRate * seconds));
}

void CharacterAnimationThirdPerson::ShowSnow(bool touching) {
  const bool onBoard = animator->GetBool(AnimatorParams::kUsingBoard);
  for (const Ref<TrailRenderer>& track : skiTracks) track->emitting = touching && !onBoard;
  boardTrack->emitting = touching && onBoard;

  // True for a single update per landing, as the timer is set to 0 right afterwards.
  const bool landed = touching && timeInAir > kShortestFlight;
  carveSpray->settings.direction = landed ? kUp : Vec3(-lean, 0.55f, -0.25f);
  // The square makes spray grow with lean to either side: half a lean gives 2.25, a full one 9.
  carveSpray->settings.ratePerDistance = touching ? kFullCarveRate * lean * lean : 0;
  if (landed && carveSpray->IsActiveAndEnabled()) carveSpray->Emit(kLandingPuff);
}

}  // namespace Pelmar
