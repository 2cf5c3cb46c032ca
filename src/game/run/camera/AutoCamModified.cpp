/*
 * Moves the rig a share of the way to its target on each call, turns it by another share, and runs
 * swings and zooms as routines beside that. FollowTarget writes to the rig, while RotateCam and
 * ZoomCam write to the pivot. FollowSpin sets the turn amount that scales the rig's rotation, and
 * Spread paces both kinds of routine in real time.
 */
#include "game/run/camera/AutoCamModified.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/camera/ClearCamPath.h"

namespace Pelmar {

void AutoCamModified::FollowTarget(float deltaTime) {
  // FollowSpin divides by deltaTime, so a frame of no length must stop here.
  if (deltaTime <= 0 || !doFollow || !target) return;
  GameObject& rig = Object();
  Vec3 forward = target->Forward();
  Vec3 up = target->Up();
  if (m_FollowVelocity) {
    const Vec3 velocity = targetRigidbody ? targetRigidbody->Velocity() : Vec3(0);
    if (glm::length(velocity) > m_TargetVelocityLowerLimit) forward = Math::Normalized(velocity);
    up = kUp;
    m_CurrentTurnAmount =
        Math::SmoothDamp(m_CurrentTurnAmount, 1, m_TurnSpeedVelocityChange, m_SmoothTurnTime, deltaTime);
  } else {
    FollowSpin(forward, deltaTime);
  }

  Vec3 place = target->Position();
  if (respectLimits) place.x = std::clamp(place.x, leftLimit, rightLimit);
  rig.SetPosition(Math::Lerp(rig.Position(), place, m_MoveSpeed * deltaTime));

  // Flattening leaves nothing of a target that points straight up or down; the rig then keeps its
  // own heading.
  if (!m_FollowTilt) {
    forward.y = 0;
    if (Math::Normalized(forward) == Vec3(0)) forward = rig.Forward();
  }
  // Built before m_RollUp moves on, so the look uses the roll of the call before.
  const Quat look = Math::LookRotation(forward, m_RollUp);
  m_RollUp = m_RollSpeed > 0
                 ? Math::Lerp(kNoRotation, Math::FromToRotation(m_RollUp, up), m_RollSpeed * deltaTime) * m_RollUp
                 : kUp;
  rig.SetRotation(Math::Lerp(rig.Rotation(), look, m_TurnSpeed * m_CurrentTurnAmount * deltaTime));
}

void AutoCamModified::FollowSpin(Vec3 forward, float deltaTime) {
  constexpr float kFullTurnShare = 0.75f;
  constexpr float kLetGoSeconds = 0.1f;
  constexpr float kCatchUpSeconds = 1;
  const float flatAngle = std::atan2(forward.x, forward.z) * Math::kRadToDeg;
  // The exchange hands back the last angle while storing the new one, and DeltaAngle takes the
  // short way: 179 to -179 counts as 2 degrees.
  const float spin = std::abs(Math::DeltaAngle(std::exchange(m_LastFlatAngle, flatAngle), flatAngle)) / deltaTime;
  if (m_SpinTurnLimit <= 0) {
    m_CurrentTurnAmount = 1;
    return;
  }
  // With a limit of 90, a spin of 90 gives 0, one of 78.75 gives 0.5 and one of 67.5 gives 1.
  const float desired = Math::InverseLerp(m_SpinTurnLimit, m_SpinTurnLimit * kFullTurnShare, spin);
  const float seconds = desired < m_CurrentTurnAmount ? kLetGoSeconds : kCatchUpSeconds;
  m_CurrentTurnAmount = Math::SmoothDamp(m_CurrentTurnAmount, desired, m_TurnSpeedVelocityChange, seconds, deltaTime);
}

void AutoCamModified::ToggleEagleEye(bool newstate) {
  if (ClearCamPathScript) ClearCamPathScript->SetEagleEye(newstate);
}

void AutoCamModified::RotateCam(float angle, float time, bool StopCurrentRot) {
  if (rotating) {
    if (StopCurrentRot) rotating.Dispose();
    return;
  }
  // Spread checks the target before each step, so the step may use it unchecked.
  rotating = StartRoutine(Spread(
      time, [this, angle](float share) { Pivot().RotateAround(target->Position(), Object().Up(), angle * share); }));
}

void AutoCamModified::RotateCamToPos(float AngleToRotateTo, float time, bool StopCurrentRot) {
  // From 350 to 10 this is a turn of 20, not -340.
  const float turn = Math::DeltaAngle(Pivot().EulerAngles().y, AngleToRotateTo);
  if (turn != 0) RotateCam(turn, time, StopCurrentRot);
}

void AutoCamModified::ZoomCam(float distance, float time, bool StopCurrentZoom) {
  if (zooming) {
    if (StopCurrentZoom) zooming.Dispose();
    return;
  }
  if (!target) return;
  // Fixed at the start, while the direction is taken anew at each step. From 10 away to 4 the
  // total is 6, and a quarter of the time covers 1.5. A negative total backs away.
  const float total = glm::distance(Pivot().Position(), target->Position()) - distance;
  zooming = StartRoutine(Spread(time, [this, total](float share) {
    const Vec3 away = Math::Normalized(Pivot().Position() - target->Position());
    Pivot().SetPosition(Pivot().Position() - away * total * share);
  }));
}

Routine AutoCamModified::Spread(float time, std::function<void(float)> step) {
  // The last frame is cut to what is left, so the shares add up to 1: frames of 0.4 s over 1 s
  // give 0.4, 0.4 and 0.2. A time of zero takes no step.
  for (float left = time; left > 0 && target;) {
    const float seconds = std::min(left, Time::Delta(Clock::Real));
    step(seconds / time);
    left -= seconds;
    co_await NextFrame();
  }
}

}  // namespace Pelmar
