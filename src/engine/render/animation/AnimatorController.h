#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Engine {

/// The hashed name of an animator's parameter or state. The default is no name.
struct AnimatorId {
  constexpr AnimatorId() = default;
  constexpr AnimatorId(std::string_view name) {
    for (char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
  }
  constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
  AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

  auto operator<=>(const AnimatorId& other) const = default;

  std::uint32_t hash = 2166136261u;
};

/// An animator's state machine. It names its clips, so one controller serves every model that has clips of those
/// names; a missing clip plays as the rest pose.
///
///   AnimatorController{
///       .states = {{.name = "Idle", .clip = "idle"},
///                  {.name = "Wave", .clip = "wave", .loop = false, .clears = {"wave"}},
///                  {.name = "Ride", .blendBy = "turn", .blend = {{-1, "left"}, {0, "ride"}, {1, "right"}}}},
///       .transitions = {{.to = "Wave", .when = {{"wave"}}},
///                       {.from = "Wave", .to = "Idle", .exitTime = 0.9f},
///                       {.from = "Idle", .to = "Ride", .when = {{"isIdle", false}}}}};
struct AnimatorController {
  struct BlendPoint {
    float value = 0;
    std::string clip;
  };

  struct State {
    AnimatorId name;
    std::string clip;
    /// In place of `clip`: the two points on either side of this float are mixed. In rising order.
    AnimatorId blendBy;
    std::vector<BlendPoint> blend;
    bool loop = true;
    float speed = 1;
    /// Bools that are switched off when the state is entered.
    std::vector<AnimatorId> clears;
  };

  /// On a bool or a trigger. A trigger is used up by the transition that it allows.
  struct Condition {
    AnimatorId parameter;
    bool value = true;
  };

  struct Transition {
    /// Without it, from any state other than `to`.
    std::optional<AnimatorId> from;
    AnimatorId to;
    std::vector<Condition> when;
    /// How much of the state has to have played: 1 is once through.
    float exitTime = 0;
    /// In seconds.
    float fade = 0.2f;
  };

  /// The first is where it starts.
  std::vector<State> states;
  /// The first that holds is taken, one a frame.
  std::vector<Transition> transitions;
  /// Bools that are on until they are set.
  std::vector<AnimatorId> initiallyTrue;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace Pelmar::Engine
