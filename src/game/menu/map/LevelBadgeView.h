#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/controls/Button.h"
#include "game/levels/Level.h"
#include "game/menu/map/LevelRewardBadgeView.h"

namespace Pelmar::Map {

struct LevelBadgeModel {
  using ReactiveReward = ReactiveProperty<std::optional<LevelRewardBadgeModel>>;

  /// A level's number, stars, colours and pictures: in full colour, in no place, and without a reward.
  static LevelBadgeModel Of(const LevelPtr& level);

  LevelPtr Level;
  std::string Name;
  int StartsNumber = 0;
  /// None leaves the badge's colour as it is.
  std::optional<Color> BackgroundColor, BorderColor, TextColor;
  SpritePtr Background;
  SpritePtr Icon;
  Vec2 Position{0};
  bool Grey = false;
  bool Interactable = false;
  bool ComingSoon = false;
  std::shared_ptr<ReactiveReward> Reward = std::make_shared<ReactiveReward>();
};

/// A level on the map, with its path reward beside it.
class LevelBadgeView : public AbstractView<LevelBadgeModel> {
 public:
  using Model = LevelBadgeModel;

  Stream<Ref<LevelBadgeView>> Clicked();
  Stream<Ref<LevelBadgeView>> RewardClicked();
  LevelRewardBadgeView& Reward() const { return *reward; }
  Engine::RectTransform& RectTransform() const { return Engine::RectTransform::Of(Object()); }

  void SetGlow(bool glow) { backgroundGlow->SetActive(glow); }
  /// Pulses until `StopAnimation`.
  Tween PlayLastPlayedAnimation();
  void StopAnimation();
  Tween PlayUnlockAnimation() { return PlayUnlockPulse(*badgeItself); }

  Ref<Label> nameText;
  Ref<UiImage> background, border, touchArea;
  Ref<Button> button;
  Ref<GameObject> backgroundGlow;
  /// A badge without a name shows `largeIcon` in the name's place instead.
  Ref<UiImage> icon, largeIcon;
  std::vector<Ref<UiImage>> stars;
  SpritePtr startSprite, emptyStarSprite;
  Ref<Engine::RectTransform> characterBadgePlaceholder;
  std::vector<Ref<GreyOut>> uiEffects;
  Ref<LevelRewardBadgeView> reward;
  /// The part that pulses.
  Ref<GameObject> badgeItself;
  Ref<GameObject> comingSoon;
  Color greyBackgroundColor;
  Color greyTextOutlineColor;
  Color defaultTextOutlineColor;

 protected:
  void Refresh() override;

 private:
  Color RestingBorderColor() const;

  Tween animation;
};

struct LockedLevelBadgeModel {
  LevelPtr Level;
  Vec2 Position{0};
  std::optional<LevelRewardBadgeModel> Reward;
};

/// A level that the player hasn't reached.
class LockedLevelBadgeView : public AbstractView<LockedLevelBadgeModel> {
 public:
  using Model = LockedLevelBadgeModel;

  Stream<Ref<LockedLevelBadgeView>> Clicked();

  Ref<UiImage> touchArea;
  Ref<LevelRewardBadgeView> reward;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::Map
