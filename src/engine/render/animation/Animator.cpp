/*
 * Turns the voices of the state machine into local transforms and blend shape weights. While
 * enabled, Advance binds tracks to channels if nothing is bound, moves the machine on and calls
 * Pose, which mixes the voices into the channels, fills up with the rest pose and writes the
 * result. Rest values are read from the objects at binding, so Rebind has to write them back
 * before it drops the channels.
 */
#include "engine/render/animation/Animator.h"

#include "engine/core/World.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Pelmar::Engine {

using Property = AnimationTrack::Property;

Vec4 Animator::Channel::Read() const {
  if (!target) return Vec4(0);
  if (property == Property::Position) return {target->LocalPosition(), 0};
  if (property == Property::Scale) return {target->LocalScale(), 0};
  if (property == Property::Rotation) {
    const Quat rotation = target->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
  }
  const auto* skin = target->Get<SkinnedMeshRenderer>();
  return Vec4(skin ? skin->BlendShapeWeight(blendShape) : 0);
}

void Animator::Channel::Write(Vec4 value) const {
  if (!target) return;
  switch (property) {
    case Property::Position: target->SetLocalPosition(value); break;
    case Property::Scale: target->SetLocalScale(Vec3(value)); break;
    // A mix of unit quaternions can be shorter than one, hence the normalizing. The constructor
    // takes w first, whereas keys hold it last.
    case Property::Rotation: target->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z))); break;
    case Property::BlendShape:
      if (auto* skin = target->Get<SkinnedMeshRenderer>()) skin->SetBlendShapeWeight(blendShape, value.x);
  }
}

void Animator::Channel::Mix(Vec4 value, float share) {
  // The opposite sign stands for the same rotation; added as it is, the value would partly cancel
  // the sum.
  const bool longWayRound = property == Property::Rotation && glm::dot(sum, value) < 0;
  sum += value * (longWayRound ? -share : share);
  weight += share;
}

void Animator::OnEnable() {
  World::Every(Phase::Animation, UntilDisabled(), [this] { Advance(Time::Delta(clock) * speed); });
}

void Animator::AddClip(AnimationClipPtr clip) {
  // Comes before the slot changes, since bindings are keyed by the address of the clip that may be
  // let go here.
  Rebind();
  AnimationClipPtr& slot = machine.clips[clip->name];
  slot = std::move(clip);
}

void Animator::AddClips(const std::vector<AnimationClipPtr>& clips) {
  for (const AnimationClipPtr& clip : clips) AddClip(clip);
}

void Animator::SetController(AnimatorControllerPtr controller) {
  // Bindings cover just the clips that the old controller names, and the lookup in Pose throws for
  // an absent one.
  Rebind();
  machine.Restart(std::move(controller));
}

void Animator::SetBool(AnimatorId name, bool value) {
  if (value) {
    machine.trueBools.insert(name);
  } else {
    machine.trueBools.erase(name);
  }
}

float Animator::GetFloat(AnimatorId name) const {
  const auto found = machine.floats.find(name);
  return found == machine.floats.end() ? 0 : found->second;
}

void Animator::Play(AnimatorId state, std::optional<float> progress) {
  if (progress || state != CurrentState()) machine.Enter(state, progress.value_or(0), 0);
}

void Animator::PlayDefault(float progress) {
  if (Controller() && !Controller()->states.empty()) Play(Controller()->states.front().name, progress);
}

void Animator::Rebind() {
  for (const Channel& channel : channels) channel.Write(channel.rest);
  channels.clear();
  bindings.clear();
}

void Animator::Bind() {
  for (const auto& [name, clip] : machine.clips) {
    if (!machine.Uses(*clip)) continue;
    std::vector<std::size_t>& bound = bindings[clip.get()];
    // Pushed in the order of the tracks, so that Pose can use one index for both.
    for (const AnimationTrack& track : clip->tracks) bound.push_back(ChannelFor(track));
  }
}

std::size_t Animator::ChannelFor(const AnimationTrack& track) {
  GameObject* target = track.target.empty() ? &Object() : Object().FindDeep(track.target);
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const Channel& known = channels[i];
    // Clips that move the same property share a channel, which is what lets them be mixed.
    if (known.target == target && known.property == track.property && known.blendShape == track.blendShape) return i;
  }
  Channel& channel = channels.emplace_back(Channel{target, track.property, track.blendShape});
  channel.rest = channel.Read();
  return channels.size() - 1;
}

void Animator::Advance(float seconds) {
  if (!Controller()) return;
  if (bindings.empty()) Bind();
  machine.Advance(seconds);
  Pose();
}

void Animator::Pose() {
  for (const AnimatorMachine::Voice& voice : machine.Voices()) {
    const std::vector<std::size_t>& bound = bindings.at(voice.clip);
    for (std::size_t i = 0; i < bound.size(); ++i) {
      channels[bound[i]].Mix(voice.clip->tracks[i].Sample(voice.time), voice.weight);
    }
  }
  for (Channel& channel : channels) {
    // A blend shape that no playing clip moves is left to the face's own tweens.
    const bool driven = channel.weight > 0 || channel.property != Property::BlendShape;
    // If the voices add up to 0.3, the rest pose gets the other 0.7; an untouched channel gets it
    // whole.
    channel.Mix(channel.rest, 1 - channel.weight);
    // The exchange stands first so that it runs in every frame. It allows one more write after a
    // blend shape stops being driven, which puts it back at rest.
    if (std::exchange(channel.wasDriven, driven) || driven) channel.Write(channel.sum);
    channel.sum = Vec4(0);
    channel.weight = 0;
  }
}

}  // namespace Pelmar::Engine
