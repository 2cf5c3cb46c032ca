#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/extras/tutorial/TutorialObjective.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// The practice slope's speech bubble: it drops in, widens, and unfolds its text.
class TutorialBubble : public Component {
 public:
  static constexpr Vec2 kSize{630, 315};

  /// Also turns back a bubble that is closing.
  void openPopup(bool instant = false);
  void closePopup(bool instant = false);
  void swapTextAnimation(const TutorialObjective& next);

  /// Active while it is shown.
  Ref<GameObject> popup;
  Ref<RectTransform> speechBubbleOuter;
  Ref<GameObject> speechBubbleInner;
  Ref<Label> popupText;
  Ref<UiImage> RedBackgroundForText;
  float popupTransitionduration = 0.3f;

 private:
  Sequence Restart();
  Tween Slide(float height, float seconds);
  Tween Widen(float width, float seconds);
  Tween Unfold(float share, float seconds);
  void Show(const TutorialObjective& objective);

  Sequence animation;
  bool openingpopup = false;
  bool closingpopup = false;
};

}  // namespace Pelmar
