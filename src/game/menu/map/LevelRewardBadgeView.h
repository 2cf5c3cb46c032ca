#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Map {

struct LevelRewardBadgeModel {
  /// Null for the standard one.
  SpritePtr Background;
  SpritePtr Icon;
  Vec2 Position{0};
  /// Whether the background itself catches taps; its children may do so all the same.
  bool Clickable = false;
  bool Grey = false;
  bool IsNew = false;
  std::string Quantity;
  /// A tap would claim it.
  bool Claimable = false;
};

/// A reward on the path: beside its level, or flying to the middle of the screen when it is won.
class LevelRewardBadgeView : public AbstractView<LevelRewardBadgeModel> {
 public:
  using Model = LevelRewardBadgeModel;

  Stream<> Clicked() const { return background->Clicked(); }
  Engine::RectTransform& RectTransform() const { return Engine::RectTransform::Of(Object()); }

  /// Appears on `alignTo`, grows on its way to the middle of the screen, stays a moment and fades.
  Tween AnimateIncome(const LevelRewardBadgeView& alignTo);
  Tween PlayUnlockAnimation();
  Tween AnimateFadeIn(float duration);
  Tween AnimateFadeOut(float duration);

  Ref<UiImage> background;
  SpritePtr standardBackground;
  Ref<UiImage> icon;
  Ref<GameObject> newLabel;
  Ref<Label> quantity;
  /// Shown while the reward waits to be claimed.
  std::vector<Ref<GameObject>> claimMarks;
  std::vector<Ref<GreyOut>> uiEffects;
  Ref<CanvasGroup> canvasGroup;
  float screenCenterReachDuration = 1;
  float screenCenterHoldDuration = 1.5f;
  float hideDuration = 0.2f;
  float scaleFactor = 1.7f;

 protected:
  void Refresh() override;
};

/// Out to twice the size and back.
Tween PlayUnlockPulse(GameObject& badge);

}  // namespace Pelmar::Map
