#pragma once

#include "game/menu/details/LevelDetailsBadge.h"
#include "game/menu/map/LevelRewardBadgeView.h"

namespace Pelmar::LevelCompleted {

/// The overlay's steps, in the order they play. A badge leaves for a screen point, at a scale.
struct LevelCompletedModel {
  struct CurrentLevelStep {
    LevelDetails::LevelDetailsBadgeModel Badge;
    Vec2 BadgeTargetPosition{0};
    float BadgeScale = 1;
    int Exp = 0;
  };
  struct RewardStep {
    Map::LevelRewardBadgeModel Badge;
    Vec2 BadgeTargetPosition{0};
    float BadgeScale = 1;
  };
  struct NewLevelStep {
    LevelDetails::LevelDetailsBadgeModel Badge;
    Vec2 BadgeTargetPosition{0};
    float BadgeScale = 1;
    std::string LevelNumber;
  };

  std::optional<CurrentLevelStep> CurrentLevel;
  std::optional<RewardStep> PathReward;
  std::optional<RewardStep> CoinsReward;
  std::optional<NewLevelStep> NewLevel;
};

/// Plays a run's rewards over the map: each pops in, waits for a tap, and flies to where it belongs.
class LevelCompletedView : public AbstractView<LevelCompletedModel> {
 public:
  using Model = LevelCompletedModel;
  /// Seconds.
  struct Durations {
    float BadgeScaleInDuration = 0.4f;
    float TextScaleInDuration = 0.25f;
    float BadgeFlyawayDuration = 0.45f;
  };
  struct HighscoreDurations : Durations {
    float ExpTextScaleInDuraton = 0.3f;
    float ExpTextFlyawayDelay = 0.6f;
    float ExpTextFlyawayDuration = 0.45f;
  };

  /// Emits once, after the last step.
  Stream<> Display(Model steps);
  Stream<> Hide();
  /// A tap would move it on.
  bool IsTouchable() const;

  Ref<UiImage> touchArea;

  Ref<GameObject> highscoreContainer;
  Ref<LevelDetails::LevelDetailsBadge> levelDetailsBadge;
  Ref<Label> newHighscoreText, expText;
  Ref<RectTransform> expPivot;
  HighscoreDurations highscoreDurations;

  Ref<GameObject> progressionRewardContainer;
  Ref<Map::LevelRewardBadgeView> levelRewardBadgeView;
  Ref<Label> progressionRewardText;
  Durations pathRewardDurations;

  Ref<GameObject> coinsRewardContainer;
  Ref<Map::LevelRewardBadgeView> coinsRewardBadgeView;
  Ref<Label> coinsRewardText;
  Durations coinsRewardDurations;

  Ref<GameObject> newLevelContainer;
  Ref<LevelDetails::LevelDetailsBadge> newLevelDetailsBadge;
  Ref<Label> newLevelText, levelNumber;
  Durations newLevelDurations;

 protected:
  /// Each step draws itself.
  void Refresh() override {}

 private:
  /// What all steps have.
  struct Stage {
    Ref<GameObject> container, badge;
    Ref<CanvasGroup> badgeGroup;
    Ref<Label> title;
    Durations durations;
  };

  Stream<> Open();
  Stream<> Phase1();
  Stream<> Phase2();
  Stream<> Phase3();
  Stream<> Phase4();
  Tween Phase1AnimateContent(const Stage& stage);

  /// Appears, waits for one tap, and is done when `leave` has played.
  Stream<> RunStep(const Stage& stage, const char* sound, std::function<Tween()> leave);
  Tween AnimateAppear(const Stage& stage, const char* sound);
  Tween AnimateDisappear(const Stage& stage, Vec2 target, float scale);
  void SetTouchable(bool touchable);
};

}  // namespace Pelmar::LevelCompleted
