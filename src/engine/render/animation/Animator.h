#pragma once

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/animation/AnimatorMachine.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

/// Poses the objects at and below it, in each frame while it is enabled and has a controller. It keeps its state and
/// parameters while disabled. A parameter that the controller doesn't use does no harm.
class Animator : public Component {
 public:
  /// A clip replaces an earlier one of its name.
  void AddClip(AnimationClipPtr clip);
  void AddClips(const std::vector<AnimationClipPtr>& clips);
  const AnimatorControllerPtr& Controller() const { return machine.Controller(); }
  /// Starts afresh, parameters too.
  void SetController(AnimatorControllerPtr controller);

  void SetBool(AnimatorId name, bool value);
  bool GetBool(AnimatorId name) const { return machine.trueBools.contains(name); }
  void SetFloat(AnimatorId name, float value) { machine.floats[name] = value; }
  float GetFloat(AnimatorId name) const;
  /// Stays set until a transition uses it.
  void SetTrigger(AnimatorId name) { machine.triggers.insert(name); }
  void ResetTrigger(AnimatorId name) { machine.triggers.erase(name); }

  /// Cuts to a state, if there is such a one. Without `progress` the current state just plays on.
  void Play(AnimatorId state, std::optional<float> progress = {});
  void PlayDefault(float progress);
  void CrossFade(AnimatorId state, float seconds) { machine.Enter(state, 0, seconds); }
  AnimatorId CurrentState() const { return machine.State(); }
  /// Of the current state: 1 is once through.
  float Progress() const { return machine.Progress(); }

  /// Puts its objects at rest and looks them up again, after the tree has changed.
  void Rebind();
  /// What each frame does: moves on and poses the objects.
  void Advance(float seconds);

  float speed = 1;
  Clock clock = Clock::Game;

 protected:
  void OnEnable() override;

 private:
  /// One property of one object.
  struct Channel {
    Vec4 Read() const;
    void Write(Vec4 value) const;
    void Mix(Vec4 value, float share);

    Ref<GameObject> target;
    AnimationTrack::Property property;
    int blendShape = 0;
    Vec4 rest{0};
    Vec4 sum{0};
    float weight = 0;
    bool wasDriven = false;
  };

  void Bind();
  std::size_t ChannelFor(const AnimationTrack& track);
  void Pose();

  AnimatorMachine machine;
  std::vector<Channel> channels;
  /// The channel of each track of each clip that the controller names.
  std::map<const AnimationClip*, std::vector<std::size_t>> bindings;
};

}  // namespace Pelmar::Engine
