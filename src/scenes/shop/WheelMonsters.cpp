/*
 * Builds a mascot out of three stacked pictures and animates it with clips made in code. The clips
 * pick a pose by scaling the pictures and move the body that holds them. A controller ties a cue
 * of the monsters' view to each state, so the view can start any of them directly.
 */
#include "scenes/shop/WheelMonsters.h"

#include "engine/render/animation/Animator.h"
#include "game/shop/wheel/FortuneWheelMonstersView.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using Cues = FortuneWheel::FortuneWheelMonstersView;

// These names serve as the children's names, as the targets of the clips and as the endings of the
// sprite names, so the three must change together.
constexpr const char* kPoses[] = {"idle", "wave", "cheer"};

/// One pose is shown by shrinking the others away.
AnimationClip Posed(std::string name, std::string_view shown) {
  // Every pose gets a key, the hidden ones too, so no picture is left over from the clip before.
  // Posed("hand", "wave") scales wave to 1 and idle and cheer to 0.
  AnimationClip clip{.name = std::move(name)};
  for (const char* pose : kPoses) clip.Scale(pose, {{0, Vec3(pose == shown ? 1 : 0)}});
  return clip;
}

AnimationClip Hopping(std::string name, std::string_view pose, float height, float seconds) {
  const auto at = [seconds](float share, Vec3 value) { return AnimationClip::VectorKey{share * seconds, value}; };
  const Vec3 squashed{1.08f, 0.92f, 1}, stretched{0.96f, 1.05f, 1}, up{0, height, 0};
  return Posed(std::move(name), pose)
      .Move("Body", {at(0, Vec3(0)), at(0.15f, Vec3(0)), at(0.35f, up * 0.75f), at(0.55f, up), at(0.75f, up * 0.75f),
                     at(1, Vec3(0))})
      .Scale("Body", {at(0, squashed), at(0.3f, stretched), at(0.85f, Vec3(1)), at(1, squashed)});
}

std::vector<AnimationClipPtr> Clips() {
  const AnimationClip clips[] = {
      Posed("idle", "idle").Scale("Body", {{0, Vec3(1)}, {0.9f, {0.98f, 1.04f, 1}}, {1.8f, Vec3(1)}}),
      Posed("hand", "wave")
          .Move("Body", {{0, Vec3(0)}, {0.3f, {-16, -8, 0}}, {0.6f, {26, 90, 0}}, {0.9f, {30, 104, 0}}})
          .Turn("Body", {{0, Vec3(0)}, {0.3f, {0, 0, 12}}, {0.6f, {0, 0, -10}}, {0.9f, {0, 0, -14}}}),
      Hopping("spin", "wave", 22, 0.42f), Hopping("celebrate", "cheer", 54, 0.55f)};
  std::vector<AnimationClipPtr> shared;
  for (const AnimationClip& clip : clips) shared.push_back(std::make_shared<const AnimationClip>(clip));
  return shared;
}

AnimatorControllerPtr Controller() {
  AnimatorController controller;
  for (const auto& [state, cue] : {std::pair("idle", Cues::moveToIdle),
                                   {"hand", Cues::moveHand},
                                   {"spin", Cues::moveToSpin},
                                   {"celebrate", Cues::moveToCelebrate}}) {
    // The hand clip ends away from where it starts, so it plays once; looping would snap the body
    // back.
    controller.states.push_back({.name = state, .clip = state, .loop = cue != Cues::moveHand});
    // No fade, since blending would show two poses at part size together.
    controller.transitions.push_back({.to = state, .when = {{cue}}, .fade = 0});
  }
  return std::make_shared<const AnimatorController>(std::move(controller));
}

}  // namespace

// The mirroring goes on the root because the clips write the scale of Body and would overwrite it
// there.
Animator& BuildWheelMonster(Node parent, std::string_view mascot, Spot spot, bool mirrored) {
  GameObject& root = Group(parent, "Monster", spot);
  if (mirrored) root.SetLocalScale({-1, 1, 1});
  GameObject& body = Group(root, "Body");
  for (const char* pose : kPoses) Named(pose, Picture(body, "mascot/" + std::string(mascot) + "_" + pose, Fill()));
  auto& animator = root.Add<Animator>();
  animator.AddClips(Clips());
  animator.SetController(Controller());
  return animator;
}

}  // namespace Pelmar::Scenes
