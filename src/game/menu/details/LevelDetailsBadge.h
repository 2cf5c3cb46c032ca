#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::LevelDetails {

/// Yellow is won.
enum class StarState { Blue, Yellow };

struct LevelDetailsBadgeModel {
  /// With the first `stars` won.
  static LevelDetailsBadgeModel Of(SpritePtr icon, int stars);

  SpritePtr Icon;
  StarState Star1 = StarState::Blue;
  StarState Star2 = StarState::Blue;
  StarState Star3 = StarState::Blue;
};

/// A level's icon under its three stars.
class LevelDetailsBadge : public AbstractView<LevelDetailsBadgeModel> {
 public:
  using Model = LevelDetailsBadgeModel;
  using StarState = LevelDetails::StarState;

  /// Turns all stars blue, then lights the won ones in turn.
  Sequence AnimateStars();
  Tween AnimateFadeIn(float duration);
  Tween AnimateFadeOut(float duration);
  Engine::RectTransform& RectTransform() const { return Engine::RectTransform::Of(Object()); }

  Ref<UiImage> icon, star1, star2, star3;
  Ref<CanvasGroup> canvasGroup;
  SpritePtr blueStar, yellowStar;
  float starDuration = 0.8f;

 protected:
  void Refresh() override;

 private:
  std::array<std::pair<Ref<UiImage>, StarState>, 3> Stars() const;
};

}  // namespace Pelmar::LevelDetails
