/*
 * Shows the card and takes it away again without help from the caller. Display switches it on,
 * fills the rows, starts the wings and chains a slide in to a delayed slide out, which switches it
 * off. Hide, also reached from the close button, cuts in with a quicker exit. Both go through
 * SlideTo, whose single tween handle lets the newest move replace the one before.
 */
#include "game/run/taptoplay/TapToPlayObjectives.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Constants.h"
#include "game/menu/details/LevelObjectivesView.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::Run::inline TapToPlay {
namespace {

constexpr float kSlideSeconds = 1.5f;
constexpr float kHoverSeconds = 3;
constexpr float kDismissSeconds = 1;
constexpr float kFlapDegrees = 8;
constexpr float kFlapSeconds = 0.3f;
constexpr int kFlaps = 15;

}  // namespace

void TapToPlayObjectives::OnEnable() {
  closeButton->Clicked().Subscribe(UntilDisabled(), [this] { Hide(); });
}

void TapToPlayObjectives::Display() {
  // Comes first because the tweens below belong to UntilDisabled, which needs an enabled card.
  Object().SetActive(true);
  FillObjectives();
  FlapWings();
  // Without this target the card stays where it is, and only Hide takes it away.
  if (!onScreenTarget) return;
  SlideTo(*onScreenTarget, kSlideSeconds).SetEase(Ease::OutExpo).OnComplete([this] {
    SlideOut(kSlideSeconds, kHoverSeconds);
  });
}

void TapToPlayObjectives::Hide() {
  if (Object().ActiveSelf()) SlideOut(kDismissSeconds, 0);
}

void TapToPlayObjectives::SlideOut(float seconds, float delay) {
  SlideTo(*offScreenTarget, seconds).SetDelay(delay).SetEase(Ease::InExpo).OnComplete([this] {
    Object().SetActive(false);
  });
}

Tween TapToPlayObjectives::SlideTo(RectTransform& target, float seconds) {
  slide.Kill();
  // A sibling's local position can be used as it is, since both share one parent.
  return slide = Tweens::LocalMove(Object(), target.Object().LocalPosition(), seconds).OwnedBy(UntilDisabled());
}

void TapToPlayObjectives::FlapWings() {
  Tween::Value(UntilDisabled(), -kFlapDegrees, kFlapDegrees, kFlapSeconds,
               [this](float degrees) {
                 leftWing->Object().SetLocalEulerAngles({0, 0, degrees});
                 rightWing->Object().SetLocalEulerAngles({0, 0, -degrees});
               })
      .SetEase(Ease::InQuad)
      .SetLoops(2 * kFlaps, LoopType::Yoyo);
}

void TapToPlayObjectives::FillObjectives() {
  const auto selector = Hub().LevelSelector();
  const PelmarLevelPtr loaded = Hub().LoadedLevel();
  const Map::LevelPtr level = selector && loaded ? selector->TryGetLevel(loaded->ShortCode) : nullptr;
  // With no level to describe, the rows keep their last contents and the card still flies.
  if (!level) return;
  const auto row = [&](int star, int threshold) -> LevelDetails::LevelObjectivesStarModel {
    return {Constants::GetStarsAchievmentFormatted(level->LevelType, threshold, level->TimeConstraint), star,
            level->NumStars};
  };
  star1->SetModel(row(1, level->Star1));
  star2->SetModel(row(2, level->Star2));
  star3->SetModel(row(3, level->Star3));
}

}  // namespace Pelmar::Run::inline TapToPlay
