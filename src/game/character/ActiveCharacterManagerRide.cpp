// The character manager during a run: steering, speed, boost, balance and the two endings.
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/Camera.h"
#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/TrailController.h"
#include "game/framework/Constants.h"
#include "game/run/Messages.h"
#include "game/run/RunInstances.h"

namespace Pelmar::Core {
namespace {

// Halves the sideways position, drops the height and keeps the depth: a character at x 4 puts the
// pivot at x 2, before the offsets are added.
const Vec3 kPivotPointMask{0.5f, 0, 1};

constexpr float kSpeedChangeInterval = 0.18f;
constexpr float kSpeedChangeStep = 0.62f;
constexpr float kRetardInterval = 0.15f;
constexpr float kSlopeBend = -3.7f;
constexpr float kSideBend = -1.8f;
constexpr float kWidestSwing = 1.3f;

constexpr float kBoostTick = 0.25f;
constexpr float kBalanceTick = 0.1f;
const Vec3 kSlipForce{0, 200, -150};

}  // namespace

void ActiveCharacterManager::FixedUpdate() {
  const int touchesNow = World::Get<Input>().EndedTouchCount();
  // The count is stored before the early return, so touches that end during a pause are not taken
  // for a tap once the run goes on.
  const bool tapped = std::exchange(endedTouches, touchesNow) != touchesNow;
  if (!setupDone || isPaused || !character) return;

  const Ref<Pelmar::CharacterPuppet> puppet = character->PuppetRigRef;
  // While braking, the falling speed is passed on even in the air. A turn modifier of 0 cancels
  // any turn, so the heading stays as it is.
  if (retardSubject) {
    puppet->turnSpeedModifier = 0;
    puppet->speedModifierGE = speedModifierFactor;
    puppet->joyStickValues = Vec2(0);
    return;
  }
  if (!PlayerDeathEase) {
    pivotPoint->SetPosition(CharacterControllerPosition() * kPivotPointMask + pivotDesiredPositionOffest +
                            Vec3(xoffset, verticalOffset, 0));
    if (tapped) Broker::Publish<Run::RunTapMessage>();
    Steer();
    puppet->turnSpeedModifier = steering.turnSpeedModifier;
  }
  // In flight the puppet keeps the last values it got on the ground; a change by the ramp or a
  // boost reaches it on landing.
  if (puppet->onGround) {
    puppet->speedModifierGE = speedModifierFactor;
    puppet->joyStickValues = JoystickPos();
  }
}

void ActiveCharacterManager::Steer() {
  const Ref<Joystick> joystick = GestureJoystickInstance::Instance();
  // A missing or disabled joystick counts as no gesture, so the steering is released.
  switch (joystick && joystick->IsActiveAndEnabled() ? joystick->Pan().State() : GestureState::Possible) {
    case GestureState::Possible: return steering.Release();
    case GestureState::Executing: return steering.Hold(JoystickPlacement(), Time::Delta());
    case GestureState::Began:
    case GestureState::Ended:
    case GestureState::EndPending:
    case GestureState::Failed: return steering.Grab(JoystickPlacement());
  }
}

Steering::Placement ActiveCharacterManager::JoystickPlacement() const {
  const float characterX =
      gamePlayCamera ? gamePlayCamera->WorldToScreenPoint(CharacterControllerPosition()).x : Screen::kWidth / 2;
  return {GestureJoystickInstance::Instance()->Pan().StartFocus().x, characterX, Screen::kWidth};
}

void ActiveCharacterManager::RestartRoutines() {
  // The old ramp has to stop first, or two of them would add their steps together.
  StopRoutines();
  speedRamp = StartRoutine(IncreaseSpeedAndAngle());
}

Routine ActiveCharacterManager::IncreaseSpeedAndAngle() {
  while (true) {
    // The loop keeps ticking through a pause or a death but changes nothing, so the ramp resumes
    // by itself.
    if (!isPaused && !pendingPause && !PlayerDeathEase) {
      // The min also pulls the factor down when the limit has dropped below it, as after a boost
      // that ran out during a pause.
      speedModifierFactor = std::min(speedModifierFactor + kSpeedChangeStep, MaxSpeedModifierFactor);
      currentBendY += increment;
      // The sway turns back once it has passed 1.3 on either side, so it overshoots by less than
      // one increment.
      if (std::abs(currentBendY) > kWidestSwing) increment = -increment;
      if (const auto world = WorldBendControllerInstance::Instance())
        world->bend = {kSlopeBend, currentBendY, kSideBend};
    }
    co_await Seconds(kSpeedChangeInterval);
  }
}

void ActiveCharacterManager::Boost(float) {
  if (!character || finishing) return;
  if (boosting) {
    // The timer can already be at or below 0 while the routine waits for its next tick. The lower
    // bound still grants a full quarter then.
    boostTimer = std::clamp(boostTimer + Constants::QUARTER_BOOST_DURATION, Constants::QUARTER_BOOST_DURATION,
                            Constants::MAX_BOOST_DURATION);
  } else if (!boostRoutine) {
    // A boost that was cut short keeps its routine until the next tick. Starting another one
    // before that would save the raised limit as the normal one.
    boostRoutine = RunBoost().Start(untilReset);
  }
}

Routine ActiveCharacterManager::RunBoost() {
  boosting = true;
  boostTimer = Constants::QUARTER_BOOST_DURATION;
  Trail()->Boost();
  // The ramp goes on during the boost, but its gain is dropped: afterwards the speed returns to
  // this value.
  const float curMod = speedModifierFactor;
  maxMod = MaxSpeedModifierFactor;
  MaxSpeedModifierFactor *= BoostModifier;
  speedModifierFactor *= BoostModifier;
  // Clearing `boosting` elsewhere ends the boost at the next tick, at most a quarter of a second
  // later, and the limit is still put back below.
  while (boostTimer > 0 && boosting) {
    if (!isPaused) boostTimer -= kBoostTick;
    co_await Seconds(kBoostTick);
  }
  MaxSpeedModifierFactor = maxMod;
  // Restoring the old speed while finishing would undo the braking, whose number of ticks is
  // already fixed.
  if (!finishing && !isPaused && !pendingPause) speedModifierFactor = curMod;
  boosting = false;
  if (Trail()) Trail()->EndBoost();
}

void ActiveCharacterManager::RecBoost(bool isOn) {
  // Only a change reaches the trail. Speed and limit are left alone.
  if (std::exchange(boosting, isOn) != isOn && Trail()) isOn ? Trail()->Boost() : Trail()->EndBoost();
}

void ActiveCharacterManager::LoseBalance(float turnSpeed) {
  if (!character) return;
  // A second slip during the first only renews the timer. A new routine would save the already
  // changed turn speed and later restore that.
  const bool running = loseBalanceTimer > 0;
  loseBalanceTimer = Constants::LOSE_BALANCE_DURATION;
  if (!running) RunLoseBalance(turnSpeed).Start(untilReset);
}

Routine ActiveCharacterManager::RunLoseBalance(float turnSpeed) {
  // Holds on to this rider across the waits, so the turn speed goes back to the one it was taken
  // from even if `character` changes.
  const Ref<CharacterSetupScript> rider = character;
  const float savedTurnSpeed = std::exchange(rider->PuppetRigRef->turnSpeed, turnSpeed);
  while (loseBalanceTimer > 0 && rider) {
    for (const PuppetRig::Muscle& muscle : rider->PuppetRigScript->Muscles()) muscle.rigidbody->AddForce(kSlipForce);
    co_await Seconds(kBalanceTick);
    loseBalanceTimer -= kBalanceTick;
  }
  // If the rider vanished early, time is left on the timer, and the next slip would take this one
  // for still running.
  loseBalanceTimer = 0;
  if (rider) rider->PuppetRigRef->turnSpeed = savedTurnSpeed;
  Broker::Publish<Run::OutOfIceMessage>();
}

Stream<> ActiveCharacterManager::KillMe() {
  character->ToggleFaceAnimation(true);
  character->PuppetRigScript->state = PuppetRig::State::Dead;
  character->CustomTrail->SetActive(false);
  // Makes a running boost end at its next tick, which restores the speed limit.
  boosting = false;
  return Rx::Timer(Constants::CRASH_DURATION).AsUnit();
}

Stream<> ActiveCharacterManager::Retard() {
  // Further calls while braking share the same ending instead of starting a second countdown.
  if (retardSubject) return *retardSubject;
  StopRoutines();
  finishing = true;
  // Rounded up, so that the last tick reaches 0: a factor of 10 needs 17 ticks, about 2.55
  // seconds. With no speed left there is nothing to wait for.
  const int ticks = static_cast<int>(std::ceil(speedModifierFactor / kSpeedChangeStep));
  if (ticks <= 0) return Rx::Return();
  retardSubject.emplace();
  // On completion the field is emptied before the subject resolves, so whoever waits for it
  // already finds the braking over.
  Rx::Interval(kRetardInterval)
      .Take(ticks)
      .Subscribe(
          untilReset, [this] { speedModifierFactor = std::max(0.f, speedModifierFactor - kSpeedChangeStep); }, {},
          [this] { std::exchange(retardSubject, std::nullopt)->Resolve(); });
  return *retardSubject;
}

void ActiveCharacterManager::ResetRide() {
  // Clearing `untilReset` stops the boost before it can restore the limit itself, so this has to
  // come first.
  if (boostRoutine) MaxSpeedModifierFactor = maxMod;
  // The braking must be unsubscribed before its subject goes, because its completion resolves that
  // subject.
  untilReset.Clear();
  retardSubject.reset();
  steering.Reset();
  boosting = finishing = PlayerDeathEase = false;
  boostTimer = loseBalanceTimer = currentBendY = 0;
  increment = kBendIncrement;
}

}  // namespace Pelmar::Core
