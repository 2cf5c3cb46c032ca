/*
 * Plays the reward steps as a chain in which each begins when the one before has finished. Display
 * opens the overlay and adds a phase for each step the model holds. A phase fills its badge and
 * hands RunStep a stage and a leaving animation; RunStep pops the stage in, waits for a tap, plays
 * the animation and then resolves the phase's stream. Tweens and tap subscriptions belong to
 * modelDisposables, which ties them to the model they were made for.
 */
#include "game/menu/levelcompleted/LevelCompletedView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/Constants.h"
#include "game/framework/loading/Observable.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar::LevelCompleted {

using LevelDetails::LevelDetailsBadgeModel;
using LevelDetails::StarState;

namespace {

constexpr Vec2 kExpDestination{0, 2000};

Action Play(const char* sound) {
  return [sound] { AudioManager::Instance()->PlayFX(sound); };
}

}  // namespace

Stream<> LevelCompletedView::Display(Model steps) {
  SetModel(std::move(steps));
  // Factories, not streams: calling a phase starts its animation, so calling them all here would
  // play every step at once.
  std::vector<Observable::Factory> chainedObservables{[this] { return Open(); }};
  if (model.CurrentLevel) chainedObservables.emplace_back([this] { return Phase1(); });
  if (model.PathReward) chainedObservables.emplace_back([this] { return Phase2(); });
  if (model.CoinsReward) chainedObservables.emplace_back([this] { return Phase3(); });
  if (model.NewLevel) chainedObservables.emplace_back([this] { return Phase4(); });
  return Observable::Chain(std::move(chainedObservables));
}

Stream<> LevelCompletedView::Hide() { return FadeOut(*this); }

bool LevelCompletedView::IsTouchable() const { return touchArea->raycastTarget; }

void LevelCompletedView::SetTouchable(bool touchable) { touchArea->raycastTarget = touchable; }

Stream<> LevelCompletedView::Open() {
  // An earlier display may have been cut short with one of its containers still on show.
  for (const auto& container :
       {highscoreContainer, progressionRewardContainer, coinsRewardContainer, newLevelContainer}) {
    container->SetActive(false);
  }
  SetTouchable(false);
  return FadeIn(*this);
}

Stream<> LevelCompletedView::Phase1() {
  // The stage keeps just the Durations base of highscoreDurations, so the experience text's
  // timings are read from the member itself later.
  const Stage stage{highscoreContainer, levelDetailsBadge->Object(), levelDetailsBadge->canvasGroup, newHighscoreText,
                    highscoreDurations};
  // Starts with no stars; the earned ones are set after the tap, when they are animated.
  levelDetailsBadge->SetModel(LevelDetailsBadgeModel::Of(model.CurrentLevel->Badge.Icon, 0));
  // An earlier play left the text at full size and its pivot at kExpDestination, so both are put
  // back.
  expText->Object().SetLocalScale(0);
  expPivot->SetAnchoredPosition({0, 0});
  return RunStep(stage, Constants::EndRewardStepClip, [this, stage] { return Phase1AnimateContent(stage); });
}

Tween LevelCompletedView::Phase1AnimateContent(const Stage& stage) {
  const Model::CurrentLevelStep& step = *model.CurrentLevel;
  levelDetailsBadge->SetModel(step.Badge);
  expText->text = fmt::format(R"(+{}<size=55><sprite="currency" name="exp">)", step.Exp);

  const Sequence stars = levelDetailsBadge->AnimateStars();
  // Each star has its own starDuration, and its sound falls in the middle: with 0.4 seconds, at
  // 0.2, 0.6 and 1.0. The time moves on for stars that aren't yellow too, which keeps the later
  // sounds in step.
  float litAt = levelDetailsBadge->starDuration / 2;
  for (const auto& [state, sound] : {std::pair(step.Badge.Star1, Constants::Star1Clip),
                                     {step.Badge.Star2, Constants::Star2Clip},
                                     {step.Badge.Star3, Constants::Star3Clip}}) {
    if (state == StarState::Yellow) stars.InsertCallback(litAt, Play(sound));
    litAt += levelDetailsBadge->starDuration;
  }
  // The parts run one after another. With the default durations, what follows the stars takes 0.3
  // + 0.6 + 0.45 + 0.45 = 1.8 seconds.
  return Sequence(modelDisposables)
      .Append(stars)
      .AppendCallback(Play(Constants::ExpGainedClip))
      .Append(Tweens::Scale(expText->Object(), 1, highscoreDurations.ExpTextScaleInDuraton).SetEase(Ease::OutBack))
      .AppendInterval(highscoreDurations.ExpTextFlyawayDelay)
      .Append(Tweens::AnchoredMove(*expPivot, kExpDestination, highscoreDurations.ExpTextFlyawayDuration)
                  .SetEase(Ease::InQuad))
      .Append(AnimateDisappear(stage, step.BadgeTargetPosition, step.BadgeScale));
}

Stream<> LevelCompletedView::Phase2() {
  const Stage stage{progressionRewardContainer, levelRewardBadgeView->Object(), levelRewardBadgeView->canvasGroup,
                    progressionRewardText, pathRewardDurations};
  levelRewardBadgeView->SetModel(model.PathReward->Badge);
  // The lambda runs at the tap, so it reads the target from the model then, not now.
  return RunStep(stage, Constants::EndRewardStepClip, [this, stage] {
    return AnimateDisappear(stage, model.PathReward->BadgeTargetPosition, model.PathReward->BadgeScale);
  });
}

Stream<> LevelCompletedView::Phase3() {
  const Stage stage{coinsRewardContainer, coinsRewardBadgeView->Object(), coinsRewardBadgeView->canvasGroup,
                    coinsRewardText, coinsRewardDurations};
  coinsRewardBadgeView->SetModel(model.CoinsReward->Badge);
  return RunStep(stage, Constants::EndRewardStepClip, [this, stage] {
    return AnimateDisappear(stage, model.CoinsReward->BadgeTargetPosition, model.CoinsReward->BadgeScale);
  });
}

Stream<> LevelCompletedView::Phase4() {
  const Stage stage{newLevelContainer, newLevelDetailsBadge->Object(), newLevelDetailsBadge->canvasGroup, newLevelText,
                    newLevelDurations};
  newLevelDetailsBadge->SetModel(model.NewLevel->Badge);
  levelNumber->text = model.NewLevel->LevelNumber;
  // The badge and number have to be filled before this, since the stage starts to appear at once.
  return RunStep(stage, Constants::LevelUnlockedClip, [this, stage] {
    return AnimateDisappear(stage, model.NewLevel->BadgeTargetPosition, model.NewLevel->BadgeScale);
  });
}

Stream<> LevelCompletedView::RunStep(const Stage& stage, const char* sound, std::function<Tween()> leave) {
  Subject<> done;
  SetTouchable(false);
  // `done` and `leave` are captured by value, because the callbacks run after this method has
  // returned.
  AnimateAppear(stage, sound).OnComplete([this, done, leave = std::move(leave)] {
    SetTouchable(true);
    // Taps count just from the end of the appearance to the first one. Together with First,
    // switching touch off keeps a double tap from playing `leave` twice.
    touchArea->Clicked().First().Subscribe(modelDisposables, [this, done, leave] {
      SetTouchable(false);
      leave().OnComplete([done] { done.Resolve(); });
    });
  });
  return done;
}

Tween LevelCompletedView::AnimateAppear(const Stage& stage, const char* sound) {
  stage.container->SetActive(true);
  // AnimateDisappear leaves the badge moved, scaled and faded and the title faded, so all of this
  // is reset before the stage is used again.
  stage.badgeGroup->alpha = 1;
  stage.badge->SetLocalPosition(Vec3(0));
  stage.badge->SetLocalScale(0);
  stage.title->color.a = 1;
  stage.title->Object().SetLocalScale(0);
  const Sequence popIn =
      Sequence(modelDisposables)
          .Append(Tweens::Scale(*stage.badge, 1, stage.durations.BadgeScaleInDuration).SetEase(Ease::OutBack))
          .Append(Tweens::Scale(stage.title->Object(), 1, stage.durations.TextScaleInDuration).SetEase(Ease::OutBack));
  // Inserted at 0, the pop-in starts along with the sound instead of after it. By default the
  // badge takes 0.4 seconds and the title then 0.25.
  return AppendFX(Sequence(modelDisposables), sound).Insert(0, popIn);
}

Tween LevelCompletedView::AnimateDisappear(const Stage& stage, Vec2 target, float scale) {
  const float seconds = stage.durations.BadgeFlyawayDuration;
  // The target is a screen point, but the badge moves in its parent's space. If the point can't be
  // converted, the badge goes to the parent's origin.
  const Vec2 place = RectTransform::Of(*stage.badge).ParentRect()->ScreenToLocal(target).value_or(Vec2(0));
  // Join runs all four tweens side by side over the same time, so the badge reaches its place just
  // as it has faded out.
  return Sequence(modelDisposables)
      .Append(Tweens::LocalMove(*stage.badge, Vec3(place, 0), seconds).SetEase(Ease::OutQuad))
      .Join(Tweens::Scale(*stage.badge, scale, seconds).SetEase(Ease::OutQuad))
      .Join(Tweens::Fade(*stage.badgeGroup, 0, seconds).SetEase(Ease::InQuad))
      .Join(Tweens::Fade(*stage.title, 0, seconds).SetEase(Ease::OutQuad));
}

}  // namespace Pelmar::LevelCompleted
