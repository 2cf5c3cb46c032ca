/*
 * Builds the map's badges for open levels, locked levels and rewards. BuildLevelBadge and
 * LevelBadgeTemplate only differ in where their root comes from and how it is placed;
 * FillLevelBadge then dresses it. Open and locked badges both take their reward from
 * BuildPathReward, which slips a plate under the picture made by BuildRewardBadge. The order of
 * children matters throughout, since later ones are drawn on top.
 */
#include "scenes/menu/MapBadges.h"

#include "scenes/kit/Kit.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Map;

constexpr float kBadgeSize = 128;
constexpr float kRewardSize = 92;

/// On a plate, or a grey pile of coins would pass for rocks.
LevelRewardBadgeView& BuildPathReward(GameObject& badge, float size) {
  LevelRewardBadgeView& reward = Hidden(BuildRewardBadge(badge, Sized(size, size)));
  // Somewhat larger than the reward, and deeper at the bottom: a reward of 76 gets a plate of 92 x
  // 97, set 3 lower.
  UiImage& plate = Picture(reward, "ui/round_white", At(0, -3, size + 16, size + 21));
  // A new child comes last and would cover the reward. Taking the background's index puts the
  // plate directly beneath it, yet still above the rays, which were added earlier.
  plate.Object().SetSiblingIndex(reward.background->Object().SiblingIndex());
  return reward;
}

LevelBadgeView& FillLevelBadge(GameObject& root) {
  auto& view = root.Add<LevelBadgeView>();
  view.backgroundGlow = Hidden(Sunburst(root, Sized(290, 290), kYellow));
  view.reward = BuildPathReward(root, 76);
  // The background leaves a claimable reward's taps to its children.
  Surface(*view.reward->background, "", Fill(-8), Color::Clear());

  view.touchArea = Named("TouchArea", Surface(root, "", Fill(), Color::Clear()));
  view.button = Pressable(*view.touchArea);
  // The visible badge is a child of the touch area, so scaling or hiding it leaves the area that
  // takes taps as it is.
  GameObject& body = Group(*view.touchArea, "Body");
  view.badgeItself = body;
  Picture(body, "ui/circle", At(0, -14, 132), kInk.WithA(0.22f));
  view.background = Picture(body, "map/badge_face", Sized(104, 104), kSky);
  view.border = Picture(body, "map/badge_border", At(0, -4, 128, 136));
  view.nameText = Text(body, "", At(0, 2, 92, 76), Heading(56).OneLine());

  GameObject& trimmings = Group(body, "Trimmings");
  // Greys the icons and the stars only. The face and the name lie outside this group, and the view
  // gets separate grey colours for them.
  view.uiEffects = {trimmings.Add<GreyOut>()};
  view.largeIcon = Picture(trimmings, "", Sized(74, 74));
  view.icon = Picture(trimmings, "", At(44, -46, 56));
  view.stars = Stars(trimmings, At(0, 80), 46, 0, StarShape::Arch);
  view.startSprite = Sprite::Get("icons/star_gold");
  view.emptyStarSprite = Sprite::Get("icons/star_empty");
  view.greyBackgroundColor = Color::Hex(0xB4C0D6);
  view.greyTextOutlineColor = Color::Hex(0x56648A);
  // Read from the label just made, so the normal outline can return after the grey one and follows
  // any change to Heading.
  view.defaultTextOutlineColor = view.nameText->style.outlineColor;
  // Sits almost exactly where the stars are, 78 against 80 above the middle, so the two aren't
  // meant to be seen together.
  view.comingSoon = Hidden(Badge(body, "COMING SOON", At(0, 78, 190, 44), Tone::Gold).body).Object();
  view.characterBadgePlaceholder = RectTransform::Of(Group(root, "CharacterPlace", At(0, 172, 10, 10)));
  return view;
}

}  // namespace

LevelRewardBadgeView& BuildRewardBadge(Node parent, Spot spot) {
  // A spot without a width means the natural size.
  const float size = spot.size.x > 0 ? spot.size.x : kRewardSize;
  // Labels grow with a large badge but never shrink with a small one, which keeps them legible:
  // 150 gives 150 / 92 = 1.63, and 56 gives 1.
  const float scale = std::max(size / kRewardSize, 1.0f);
  CanvasGroup& group = FadingGroup(parent, "Reward", spot.OrSized(Vec2(size)));
  auto& view = group.Object().Add<LevelRewardBadgeView>();
  view.canvasGroup = group;

  GameObject& rays = Hidden(Sunburst(group, Sized(2.8f * size, 0), kYellow));
  view.background = Named("RewardPicture", Picture(group, "map/reward_background", Fill()));
  view.standardBackground = view.background->sprite;
  view.icon = Picture(*view.background, "", Fill(size * 0.14f));
  view.uiEffects = {view.background->Object().Add<GreyOut>()};
  // The effect is attached in advance but switched off, so a reward starts in full colour.
  view.uiEffects[0]->SetEnabled(false);
  view.newLabel = Hidden(Badge(group, "NEW", Top(0, -4, 70 * scale, 32 * scale)).body).Object();
  view.quantity = Text(group, "", Bottom(0, -8 * scale, 2 * size, 44 * scale), Heading(30 * scale).In(kYellow));
  UiImage& claim = Hidden(Badge(*view.background, "CLAIM", Bottom(0, -8, 96 * scale, 36 * scale), Tone::Green).body);
  Pulse(claim, 0.12f, 0.9f);
  // Rays behind the picture and a label in front of it, both hidden at first and listed together
  // so that they can be switched as one.
  view.claimMarks = {rays, claim.Object()};
  return view;
}

LevelBadgeView& BuildLevelBadge(Node parent, Spot spot) {
  return FillLevelBadge(Group(parent, "LevelBadge", spot.OrSized(Vec2(kBadgeSize))));
}

LevelBadgeView& LevelBadgeTemplate(GameObject& root) {
  Left(0, 0, kBadgeSize, kBadgeSize).ApplyTo(root);
  return FillLevelBadge(root);
}

LockedLevelBadgeView& LockedBadgeTemplate(GameObject& root) {
  Left(0, 0, 88, 96).ApplyTo(root);
  auto& view = root.Add<LockedLevelBadgeView>();
  view.reward = BuildPathReward(root, 56);
  view.touchArea = Surface(root, "map/badge_locked");
  return view;
}

}  // namespace Pelmar::Scenes
