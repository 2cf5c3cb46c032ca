/*
 * Steers the run by looking at the track every few frames, asking the planner for a steering, and
 * turning that into a finger on the screen in every frame. Step drives both halves: Plan refreshes
 * the view and leaves its result in the steering field, and Touch reads it from there. The place
 * where the finger came down is kept between frames, because the game's response depends on it as
 * well as on the knob.
 */
#include "drive/rider/TestRider.h"

#include "drive/Driver.h"
#include "drive/rider/LinePlanner.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterSetupScript.h"
#include "game/run/GameEngine.h"
#include "game/run/RunInstances.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Drive {
namespace {

constexpr int kFramesPerPlan = 5;
/// Clear of the displays and the skip offer.
constexpr float kFingerHeight = 0.55f;
constexpr float kDegreesPerTurnSpeed = 90;

}  // namespace

void TestRider::Step() {
  // The count starts at 0, so the first step plans before it touches.
  if (frames++ % kFramesPerPlan == 0) Plan();
  Touch();
}

void TestRider::LetGo() {
  if (driver.IsPressed()) driver.Release();
}

void TestRider::Plan() {
  const GameEngine& engine = *GameEngine::Instance();
  const ActiveCharacterManager& characters = *ActiveCharacterManager::Instance();
  const CharacterPuppet& puppet = *characters.CharacterPuppet();
  const Vec3 place = characters.CharacterControllerPosition();
  // The larger of the two factors is squared to get the speed handed to the planner.
  const float factor = std::max(characters.SpeedModifierFactor(), characters.MaxSpeedModifierFactor);
  // The view reaches 4 m behind the rider and 20 m past the plan, for things that are long or on
  // the move.
  view.Look(engine.Track(), {engine.xoffset, engine.verticalOffset, 0}, place.z - 4, place.z + kPlanLength + 20);
  steering = PlanSteering(view, {.place = {place.x, place.z},
                                 .heading = puppet.Heading(),
                                 .speed = factor * factor,
                                 .turnRate = kDegreesPerTurnSpeed * Hub().PlayerControl(),
                                 .height = puppet.onGround ? 0 : place.y - engine.verticalOffset,
                                 .climb = characters.Character()->PlayerRigidbody->Velocity().y});
}

// Where the stick is put, against the rider, steers as well as its knob does. So the finger trims with the knob, and
// lifts to come down elsewhere when the knob doesn't reach.
void TestRider::Touch() {
  const ActiveCharacterManager& characters = *ActiveCharacterManager::Instance();
  const float riderX =
      GameEngine::Instance()->GamePlayCamera->WorldToScreenPoint(characters.CharacterControllerPosition()).x;
  // A copy, so that trying out a hold leaves the character's own steering alone.
  Steering probe = characters.steering;
  if (!driver.IsPressed()) {
    // A share of 1 is all that the finger's place alone can give. The knob trims the rest from the
    // next frame on.
    const float share = std::clamp(steering / probe.def_maxJoystickXposWeight, -1.f, 1.f);
    stickX = riderX + share * probe.def_joy_deltaxMImpact * Screen::kWidth;
    stickX = std::clamp(stickX, 0.f, Screen::kWidth - 1.f);
    return driver.Press({stickX / Screen::kWidth, kFingerHeight});
  }
  Joystick& joystick = *GestureJoystickInstance::Instance();
  probe.jposRaw = {0, 0};
  probe.Hold({stickX, riderX, Screen::kWidth}, 0);
  // The hold was tried with the knob centred, so this is what the knob must still add, as a share
  // of its full effect.
  const float knob = (steering - probe.value) / probe.maxKnobXWeight;
  // Between 1 and 1.2 the knob just stays at its stop, which saves lifting over small misses.
  // After a release the next frame presses anew.
  if (std::abs(knob) > 1.2f) return driver.Release();
  driver.Move({(stickX + std::clamp(knob, -1.f, 1.f) * joystick.reach) / Screen::kWidth, kFingerHeight});
}

}  // namespace Pelmar::Drive
