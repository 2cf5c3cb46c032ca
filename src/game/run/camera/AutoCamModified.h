#pragma once

#include "engine/physics/puppet/PivotCameraRig.h"
#include "game/framework/Holders.h"

namespace Pelmar {

class ClearCamPath;

/// The run's camera rig: it trails its target down the slope, and can swing round it and close in.
class AutoCamModified : public PivotCameraRig {
 public:
  void FollowTarget(float deltaTime) override;
  void ToggleEagleEye(bool newstate);
  void StopFollow() { doFollow = false; }

  /// These take real seconds. While one of their kind runs they start nothing, but may stop that one.
  void RotateCam(float angle, float time, bool StopCurrentRot = false);
  void RotateCamToPos(float AngleToRotateTo, float time, bool StopCurrentRot = false);
  void ZoomCam(float distance, float time, bool StopCurrentZoom = false);

  Ref<ClearCamPath> ClearCamPathScript;
  /// The rig keeps to this range of world x.
  bool respectLimits = true;
  float leftLimit = -999;
  float rightLimit = 999;
  /// Each is the share of what is left that it covers in a second.
  float m_MoveSpeed = 3;
  float m_TurnSpeed = 1;
  float m_RollSpeed = 0.2f;
  bool m_FollowVelocity = false;
  bool m_FollowTilt = true;
  /// It doesn't turn with a target that spins faster than this many degrees a second.
  float m_SpinTurnLimit = 90;
  float m_TargetVelocityLowerLimit = 4;
  float m_SmoothTurnTime = 0.2f;

 private:
  void FollowSpin(Vec3 forward, float deltaTime);
  /// Calls `step` each frame with that frame's share of `time`.
  Routine Spread(float time, std::function<void(float share)> step);

  float m_LastFlatAngle = 0;
  float m_CurrentTurnAmount = 0;
  float m_TurnSpeedVelocityChange = 0;
  Vec3 m_RollUp = kUp;
  Subscription rotating;
  Subscription zooming;
  bool doFollow = true;
};

using AutoCamModifiedInstance = BehaviourInstance<AutoCamModified>;

}  // namespace Pelmar
