/*
 * Paints level badges from their models and pulses one of them on request. An open badge listens
 * to its model's reward, which can therefore change without a new model, while a locked badge gets
 * its reward only along with a model. The pulse borrows the badge's scale and border colour, so
 * StopAnimation restores both, with RestingBorderColor giving the colour that Refresh also paints.
 */
#include "game/menu/map/LevelBadgeView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::Map {
namespace {

constexpr Color kPulseColor{0, 1, 0, 1};
constexpr float kPulseScale = 1.25f;
constexpr float kPulseDelay = 3;
constexpr float kSwellSeconds = 0.5f;
constexpr float kSettleSeconds = 0.6f;

void ShowReward(LevelRewardBadgeView& badge, const std::optional<LevelRewardBadgeModel>& reward) {
  badge.Object().SetActive(reward.has_value());
  if (reward) badge.SetModel(*reward);
}

}  // namespace

LevelBadgeModel LevelBadgeModel::Of(const LevelPtr& level) {
  return {level,
          level->MapName,
          level->NumStars,
          level->BackgroundColor(),
          level->BorderColor(),
          level->TextColor(),
          level->Background,
          level->Icon};
}

Stream<Ref<LevelBadgeView>> LevelBadgeView::Clicked() {
  return button->Clicked().Select([self = Ref(this)] { return self; });
}

Stream<Ref<LevelBadgeView>> LevelBadgeView::RewardClicked() {
  return reward->Clicked().Select([self = Ref(this)] { return self; });
}

void LevelBadgeView::Refresh() {
  nameText->text = model.Name;
  icon->sprite = largeIcon->sprite = model.Icon;
  // A named badge shows the small icon and an unnamed one the large; without a picture both are
  // off.
  icon->SetEnabled(model.Icon && !model.Name.empty());
  largeIcon->SetEnabled(model.Icon && model.Name.empty());
  if (model.Background) background->sprite = model.Background;
  background->color = model.Grey ? greyBackgroundColor : model.BackgroundColor.value_or(background->color);
  border->color = RestingBorderColor();
  nameText->style.outlineColor = model.Grey ? greyTextOutlineColor : defaultTextOutlineColor;
  nameText->color = model.TextColor.value_or(nameText->color);
  for (int i = 0; const Ref<UiImage>& star : stars) {
    // With StartsNumber 2 and three stars, indexes 0 and 1 get startSprite and index 2 gets
    // emptyStarSprite.
    star->sprite = i++ < model.StartsNumber ? startSprite : emptyStarSprite;
    star->SetEnabled(!model.ComingSoon);
  }
  RectTransform().SetAnchoredPosition(model.Position);
  for (const Ref<GreyOut>& effect : uiEffects) effect->SetEnabled(model.Grey);
  // MapController swaps the reward through this property after a claim, so the reward is repainted
  // without a full Refresh.
  model.Reward->Subscribe(modelDisposables,
                          [this](const std::optional<LevelRewardBadgeModel>& value) { ShowReward(*reward, value); });
  touchArea->raycastTarget = model.Interactable;
  comingSoon->SetActive(model.ComingSoon);
}

Color LevelBadgeView::RestingBorderColor() const {
  return model.Grey ? greyBackgroundColor : model.BorderColor.value_or(border->color);
}

Tween LevelBadgeView::PlayLastPlayedAnimation() {
  // An earlier pulse has to end first, or two endless sequences would drive the same scale and
  // border.
  StopAnimation();
  // Join runs the tint alongside the scale before it, so size and colour swell together for 0.5 s
  // and settle together for 0.6 s.
  animation = Sequence(UntilDestroyed())
                  .Append(Tweens::Scale(*badgeItself, kPulseScale, kSwellSeconds).SetEase(Ease::InQuad))
                  .Join(Tweens::Tint(*border, kPulseColor, kSwellSeconds))
                  .Append(Tweens::Scale(*badgeItself, 1, kSettleSeconds).SetEase(Ease::OutBack))
                  .Join(Tweens::Tint(*border, RestingBorderColor(), kSettleSeconds))
                  .SetDelay(kPulseDelay)
                  .SetLoops(Tween::kForever);
  return animation;
}

void LevelBadgeView::StopAnimation() {
  if (!animation) return;
  animation.Kill();
  // Stopped in mid-pulse, it would stay large and green.
  badgeItself->SetLocalScale(1);
  border->color = RestingBorderColor();
}

Stream<Ref<LockedLevelBadgeView>> LockedLevelBadgeView::Clicked() {
  return touchArea->Clicked().Select([self = Ref(this)] { return self; });
}

void LockedLevelBadgeView::Refresh() {
  ShowReward(*reward, model.Reward);
  RectTransform::Of(Object()).SetAnchoredPosition(model.Position);
}

}  // namespace Pelmar::Map
