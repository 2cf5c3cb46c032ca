/*
 * Runs the state machine and works out which clips play, at what time and with what weight.
 * Entered states are stacked in order: a new one fades in over those before it, which are dropped
 * once it is at full share. Advance takes a transition, then moves progress and fades; Voices
 * turns the stack into weighted clips. Entries point into the controller's states, so Restart
 * empties the stack before it replaces the controller.
 */
#include "engine/render/animation/AnimatorMachine.h"

#include <algorithm>

namespace Pelmar::Engine {

using BlendPoint = AnimatorController::BlendPoint;

void AnimatorMachine::Restart(AnimatorControllerPtr newController) {
  playing.clear();
  trueBools.clear();
  triggers.clear();
  floats.clear();
  controller = std::move(newController);
  if (!controller || controller->states.empty()) return;
  // Has to come before Enter, since the first state may clear some of these.
  trueBools.insert(controller->initiallyTrue.begin(), controller->initiallyTrue.end());
  Enter(controller->states.front().name, 0, 0);
}

bool AnimatorMachine::Enter(AnimatorId state, float progress, float fade) {
  if (!controller) return false;
  const auto found = std::ranges::find(controller->states, state, &AnimatorController::State::name);
  if (found == controller->states.end()) return false;
  if (fade <= 0) playing.clear();
  // The share is worked out before the entry is added: an empty stack gives 1, so the bottom entry
  // has its full share whatever its fade.
  playing.push_back({.state = &*found, .progress = progress, .share = playing.empty() ? 1.0f : 0.0f, .fade = fade});
  for (AnimatorId name : found->clears) trueBools.erase(name);
  return true;
}

bool AnimatorMachine::Allows(const AnimatorController::Transition& transition) const {
  const bool leadsFromHere = transition.from ? *transition.from == State() : transition.to != State();
  if (!leadsFromHere || (transition.exitTime > 0 && Progress() < transition.exitTime)) return false;
  return std::ranges::all_of(transition.when, [this](const AnimatorController::Condition& condition) {
    // A condition on false needs both the bool and the trigger of that name to be off.
    return (trueBools.contains(condition.parameter) || triggers.contains(condition.parameter)) == condition.value;
  });
}

void AnimatorMachine::Advance(float seconds) {
  if (playing.empty()) return;
  for (const AnimatorController::Transition& transition : controller->transitions) {
    if (!Allows(transition)) continue;
    for (const AnimatorController::Condition& condition : transition.when) triggers.erase(condition.parameter);
    Enter(transition.to, 0, transition.fade);
    break;
  }

  std::size_t firstHeard = 0;
  for (std::size_t i = 0; i < playing.size(); ++i) {
    Playing& entry = playing[i];
    entry.progress += seconds * entry.state->speed / LengthOf(*entry.state);
    // A share below 1 implies a fade above 0, so the division holds. With a fade of 0.2, a step of
    // 0.05 adds 0.25. The absolute value lets fades go on when time runs backwards.
    if (entry.share < 1) entry.share = std::min(1.0f, entry.share + std::abs(seconds) / entry.fade);
    if (entry.share >= 1) firstHeard = i;
  }
  playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(firstHeard));
}

std::vector<AnimatorMachine::Voice> AnimatorMachine::VoicesOf(const AnimatorController::State& state) const {
  std::vector<Voice> voices;
  const auto add = [&](const std::string& name, float weight) {
    const auto clip = clips.find(name);
    if (clip != clips.end() && weight > 0) voices.push_back({.clip = clip->second.get(), .weight = weight});
  };
  if (state.blend.empty()) {
    add(state.clip, 1);
    return voices;
  }

  const auto parameter = floats.find(state.blendBy);
  const float value = parameter == floats.end() ? 0 : parameter->second;
  const auto above = std::ranges::upper_bound(state.blend, value, {}, &BlendPoint::value);
  if (above == state.blend.begin() || above == state.blend.end()) {
    add(above == state.blend.end() ? state.blend.back().clip : above->clip, 1);
    return voices;
  }
  const BlendPoint& below = *(above - 1);
  // For points at -1, 0 and 1, a value of 0.25 mixes the second at 0.75 with the third at 0.25. At
  // exactly 0 the third has no weight, and add skips it.
  const float share = (value - below.value) / (above->value - below.value);
  add(below.clip, 1 - share);
  add(above->clip, share);
  return voices;
}

float AnimatorMachine::LengthOf(const AnimatorController::State& state) const {
  float length = 0;
  float weight = 0;
  for (const Voice& voice : VoicesOf(state)) {
    if (voice.clip->length <= 0) continue;
    length += voice.clip->length * voice.weight;
    weight += voice.weight;
  }
  // Without a clip that has a length, progress counts seconds times speed, so exit times can still
  // be reached.
  return weight > 0 ? length / weight : 1;
}

std::vector<AnimatorMachine::Voice> AnimatorMachine::Voices() const {
  std::vector<Voice> voices;
  for (const Playing& entry : playing) {
    const float share = glm::smoothstep(0.0f, 1.0f, entry.share);
    const float phase = entry.state->loop ? glm::fract(entry.progress) : glm::clamp(entry.progress, 0.0f, 1.0f);
    // At a share of 0.25 smoothstep gives about 0.16, so what came before keeps 0.84 of its
    // weight.
    for (Voice& earlier : voices) earlier.weight *= 1 - share;
    for (const Voice& voice : VoicesOf(*entry.state)) {
      // Blended clips are given one phase, so those of different lengths stay in step.
      voices.push_back({voice.clip, phase * voice.clip->length, voice.weight * share});
    }
  }
  return voices;
}

bool AnimatorMachine::Uses(const AnimationClip& clip) const {
  return controller && std::ranges::any_of(controller->states, [&](const AnimatorController::State& state) {
           return state.clip == clip.name || std::ranges::count(state.blend, clip.name, &BlendPoint::clip) > 0;
         });
}

}  // namespace Pelmar::Engine
