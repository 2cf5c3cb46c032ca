#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Shade.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// An opening in the screen mask.
class ScreenMaskHole : public Component {
 public:
  virtual void Setup(RectTransform& alignTo, Vec2 extraSize, SpritePtr holeSprite);
  /// 0 is open, 1 closed.
  virtual void SetFade(float fadeValue);
  void SetColor(Color color) { image->color = color; }
  Tween FadeIn() { return Fade(1, 0); }
  Tween FadeOut() { return Fade(0, 1); }
  bool IsRaycastLocationValid(Vec2 screenPoint) const { return image->IsRaycastLocationValid(screenPoint); }

  Ref<ShadeHole> image;
  /// Makes a dark control stand out too.
  Ref<UiImage> rim;
  SpritePtr fallbackSprite;

 protected:
  /// Keeps up with a control that is still sliding or popping into place.
  void LateUpdate() override { Follow(); }

 private:
  void Follow();
  Tween Fade(float from, float to);

  Ref<RectTransform> target;
  Vec2 margin;
  Tween fade;
};

/// One with a paw that bobs under it, or over it where the screen's bottom would cut it.
class ScreenMaskHoleWithPaw : public ScreenMaskHole {
 public:
  void Setup(RectTransform& alignTo, Vec2 extraSize, SpritePtr holeSprite) override;
  void SetFade(float fadeValue) override;

  Ref<UiImage> paw;

 private:
  /// In screen pixels from the screen's bottom, while it hangs down.
  float LowestReach();
  void TurnIfCut();
  void Update() override;
  void LateUpdate() override;

  bool turned = false;
};

}  // namespace Pelmar::Core
