/*
 * Builds the state machines that choose the clips of riders and spectators. A rider's controller
 * holds two parallel sets of states, one for skis and one for the board, both made by AddStates.
 * The gear parameter decides which set may be entered, so changing gear needs no second
 * controller. A spectator has a single state and no transitions.
 */
#include "scenes/character/RiderAnimators.h"

#include "game/character/AnimatorParams.h"

namespace Pelmar::Scenes {
namespace {

using namespace AnimatorParams;
using Engine::AnimatorController;

/// Each state is named like its clip.
void AddStates(AnimatorController& controller, bool onBoard) {
  // "air" stays "air" on skis and becomes "board_air" on a board.
  const auto clip = [onBoard](const std::string& name) { return onBoard ? "board_" + name : name; };
  for (const char* name : {"idle", "air", "success", "failure"}) {
    controller.states.push_back({.name = clip(name), .clip = clip(name)});
  }
  // Entering by kWave and clearing it here keeps one request from starting the wave again. The way
  // back to idle has an exit time and no condition, so the wave ends by itself.
  controller.states.push_back({.name = clip("wave"), .clip = clip("wave"), .loop = false, .clears = {kWave}});
  // A lean of 0.5 lies halfway between riding straight and leaning right.
  controller.states.push_back(
      {.name = clip("ride"), .blendBy = kLean, .blend = {{-1, clip("left")}, {0, clip("ride")}, {1, clip("right")}}});

  const AnimatorController::Condition gear{kUsingBoard, onBoard}, running{kIsRunEnd, false}, moving{kIsIdle, false};
  // Transitions without a source state must test the gear themselves, or both sets would match.
  // The last one swaps sets while idle: on the board pass it leads from "idle" to "board_idle"
  // once kUsingBoard is true.
  controller.transitions.insert(controller.transitions.end(),
                                {{.to = clip("success"), .when = {gear, {kIsRunEnd}, {kIsRunSuccess}}},
                                 {.to = clip("failure"), .when = {gear, {kIsRunEnd}, {kIsRunSuccess, false}}},
                                 {.to = clip("air"), .when = {gear, running, moving, {kAirborne}}},
                                 {.to = clip("ride"), .when = {gear, running, moving, {kAirborne, false}}},
                                 {.to = clip("wave"), .when = {gear, running, {kIsIdle}, {kWave}}},
                                 {.from = clip("wave"), .to = clip("idle"), .exitTime = 0.9f},
                                 {.from = clip("ride"), .to = clip("idle"), .when = {{kIsIdle}}},
                                 {.from = clip("air"), .to = clip("idle"), .when = {{kIsIdle}}},
                                 {.from = onBoard ? "idle" : "board_idle", .to = clip("idle"), .when = {gear}}});
}

}  // namespace

Engine::AnimatorControllerPtr RiderAnimator() {
  auto controller = std::make_shared<AnimatorController>();
  // With every parameter false, the conditions for "ride" on skis would already hold, and the
  // rider would not stay idle.
  controller->initiallyTrue = {kIsIdle};
  AddStates(*controller, false);
  AddStates(*controller, true);
  return controller;
}

Engine::AnimatorControllerPtr SpectatorAnimator() {
  return std::make_shared<AnimatorController>(AnimatorController{.states = {{.name = "cheer", .clip = "cheer"}}});
}

}  // namespace Pelmar::Scenes
