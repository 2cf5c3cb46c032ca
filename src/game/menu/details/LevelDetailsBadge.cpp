/*
 * Turns a star count into three star states and shows them on the badge, either at once through
 * Refresh or one after another through AnimateStars. Both read the model, so it must be set first.
 */
#include "game/menu/details/LevelDetailsBadge.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::LevelDetails {

LevelDetailsBadgeModel LevelDetailsBadgeModel::Of(SpritePtr icon, int stars) {
  // With 2 stars, ranks 1 and 2 are yellow and rank 3 stays blue.
  const auto state = [stars](int rank) { return stars >= rank ? StarState::Yellow : StarState::Blue; };
  return {std::move(icon), state(1), state(2), state(3)};
}

std::array<std::pair<Ref<UiImage>, StarState>, 3> LevelDetailsBadge::Stars() const {
  return {{{star1, model.Star1}, {star2, model.Star2}, {star3, model.Star3}}};
}

void LevelDetailsBadge::Refresh() {
  icon->sprite = model.Icon;
  for (const auto& [star, state] : Stars()) star->sprite = state == StarState::Yellow ? yellowStar : blueStar;
}

Sequence LevelDetailsBadge::AnimateStars() {
  const Sequence sequence(UntilDestroyed());
  for (const auto& [star, state] : Stars()) {
    // Earned stars also start blue; the callback turns them yellow at their largest size.
    star->sprite = blueStar;
    // Unearned stars add no step, so two earned stars take twice starDuration in total.
    if (state != StarState::Yellow) continue;
    // The callback copies `star`, since the loop's array is gone by the time it runs.
    sequence.Append(Tweens::Scale(star->Object(), 1.5f, starDuration / 2))
        .AppendCallback([this, star] { star->sprite = yellowStar; })
        .Append(Tweens::Scale(star->Object(), 1, starDuration / 2));
  }
  return sequence;
}

Tween LevelDetailsBadge::AnimateFadeIn(float duration) { return Tweens::Fade(*canvasGroup, 1, duration); }

Tween LevelDetailsBadge::AnimateFadeOut(float duration) { return Tweens::Fade(*canvasGroup, 0, duration); }

}  // namespace Pelmar::LevelDetails
