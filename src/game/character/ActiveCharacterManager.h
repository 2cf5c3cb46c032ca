// Owns the player's rider: makes and dresses it, and drives it during a run. The riding half is in
// ActiveCharacterManagerRide.cpp. Speeds here are factors; the ground speed is the square of one.
#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/character/Steering.h"
#include "game/character/slots/MetaCharacterSlot.h"
#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class Camera;
}
class CharacterPuppet;
class CharacterRecordingReferece;
class TrailController;

namespace Core {

class ActiveCharacterManager : public BehaviourSingleton<ActiveCharacterManager>, public ISlotCharcterProvider {
 public:
  /// Makes the last played rider unless there is one, and emits once it is shown and dressed.
  Stream<> CreateCharacter();
  /// Ends whatever is going on and destroys the rider.
  void Reset();

  CharacterSetupScript* Character() const override { return character.Get(); }
  void SetCharacter(CharacterSetupScript* rider) override;
  GameObject& OriginObject() const override { return *originObject; }
  void SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete, bool playSound) override;
  void Equip(const std::string& shortCode) { metaCharacterSlot.Equip(shortCode); }
  void Unequip(const std::string& slotID) { metaCharacterSlot.Unequip(slotID); }
  void EquipAfterPurchase(const std::string& shortCode, float characterAngle) {
    metaCharacterSlot.EquipAfterPurchase(shortCode, characterAngle);
  }

  /// These are null, or zero, without a rider.
  GameObject* PlayerObject() const;
  Pelmar::CharacterPuppet* CharacterPuppet() const;
  Pelmar::CharacterRecordingReferece* CharacterRecordingReferece() const;
  TrailController* Trail() const;
  Vec3 CharacterControllerPosition() const;
  Vec3 CharacterControllerLocalPosition() const;
  /// Follows the rider down the slope, and half of the way across it.
  GameObject& PivorPoint() const { return *pivotPoint; }
  Vec3 PivotPointPosition() const { return pivotPoint->Position(); }
  /// The rider's z, ten times a second.
  const ReactiveProperty<int>& Distance() const { return distancePassed; }

  /// Points the loaded camera rig at the rider and sets off.
  void StartGame();
  /// A pause stops the rider at once and counts from the next physics step.
  void TogglePause();
  bool IsPaused() const { return isPaused; }
  void SetIdle(bool isIdle);
  /// Turns the rider idle, and emits, when it has left the ground and landed again.
  Stream<> SwitchToIdleAfterGrounded();

  void UpdateJoystickValuesSticky(Vec2 values) { steering.jposRaw = values; }
  Vec2 JoystickPos() const { return {steering.value, 0}; }
  float TurnSpeed() const;
  void SetTurnSpeed(float turnSpeed);
  float SpeedModifierFactor() const { return speedModifierFactor; }
  /// The routine that raises the speed to its cap and swings the world's bend.
  void RestartRoutines();
  void StopRoutines() { speedRamp.Dispose(); }

  /// Each call adds one second, whatever `duration` says.
  void Boost(float duration = 0);
  bool Boosting() const { return boosting; }
  /// Only the look of a boost, for replays.
  void RecBoost(bool isOn);
  void LoseBalance(float turnSpeed);
  /// The two endings of a run. Each emits when it is over.
  Stream<> KillMe();
  Stream<> Retard();

  float MaxSpeedModifierFactor = 4.2f;
  float BoostModifier = 1.2f;
  /// Holds the steering, the pivot and the speed as they are.
  bool PlayerDeathEase = false;
  Steering steering;

  Template<CharacterSetupScript> overrideCharacterTemplate;
  Ref<GameObject> originObject;
  Ref<GameObject> pivotPoint;
  float verticalOffset = 0;
  float xoffset = 0;

 private:
  static constexpr float kInitialSpeedModifierFactor = 2.5f;
  static constexpr float kBendIncrement = 0.011f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void Pause();
  void Resume();
  void ShowTrails(bool shown);
  void ResetRide();
  void Steer();
  Steering::Placement JoystickPlacement() const;
  Routine IncreaseSpeedAndAngle();
  Routine RunBoost();
  Routine RunLoseBalance(float turnSpeed);

  Ref<CharacterSetupScript> character;
  MetaCharacterSlot metaCharacterSlot{*this};
  bool setupDone = false;
  /// Whatever belongs to the current rider and its run.
  Bag untilReset;

  Ref<Camera> gamePlayCamera;
  Vec3 pivotDesiredPositionOffest{0};
  ReactiveProperty<int> distancePassed;
  bool isPaused = true;
  Subscription pendingPause;
  int endedTouches = 0;

  float speedModifierFactor = kInitialSpeedModifierFactor;
  Subscription speedRamp;
  float currentBendY = 0;
  float increment = kBendIncrement;

  bool boosting = false;
  float boostTimer = 0;
  Subscription boostRoutine;
  /// The cap from before the boost.
  float maxMod = 0;
  float loseBalanceTimer = 0;
  std::optional<Subject<>> retardSubject;
  /// From the start of the slow-down: nothing may speed the rider up again.
  bool finishing = false;
};

}  // namespace Core
}  // namespace Pelmar
