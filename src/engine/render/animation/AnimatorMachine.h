#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/render/animation/AnimationClip.h"
#include "engine/render/animation/AnimatorController.h"

namespace Pelmar::Engine {

/// Runs a controller: says which clips play, where they are and how strongly each counts.
class AnimatorMachine {
 public:
  struct Voice {
    const AnimationClip* clip = nullptr;
    float time = 0;
    float weight = 0;
  };

  /// Back to the first state and the first parameter values. Null stops it.
  void Restart(AnimatorControllerPtr newController);
  /// `progress` is 1 for once through. False if there is no such state.
  bool Enter(AnimatorId state, float progress, float fade);
  void Advance(float seconds);
  /// What the weights lack of 1 is the rest pose.
  std::vector<Voice> Voices() const;

  const AnimatorControllerPtr& Controller() const { return controller; }
  AnimatorId State() const { return playing.empty() ? AnimatorId() : playing.back().state->name; }
  float Progress() const { return playing.empty() ? 0 : playing.back().progress; }
  bool Uses(const AnimationClip& clip) const;

  std::map<std::string, AnimationClipPtr, std::less<>> clips;
  std::set<AnimatorId> trueBools;
  std::set<AnimatorId> triggers;
  std::map<AnimatorId, float> floats;

 private:
  struct Playing {
    const AnimatorController::State* state = nullptr;
    float progress = 0;
    /// How far it has faded in over those before it.
    float share = 1;
    float fade = 0;
  };

  /// Their `time` is not set.
  std::vector<Voice> VoicesOf(const AnimatorController::State& state) const;
  float LengthOf(const AnimatorController::State& state) const;
  bool Allows(const AnimatorController::Transition& transition) const;

  AnimatorControllerPtr controller;
  /// The last is the current state.
  std::vector<Playing> playing;
};

}  // namespace Pelmar::Engine
