/*
 * Builds the tweens of one notice, which grows and climbs and may then blink. The heights are
 * positions rather than distances, so SetMessage has to put the notice back at zero before each
 * Display.
 */
#include "game/menu/popuptext/PopupTextMessage.h"

#include <limits>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::PopupText {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kPopHeight = 20;
constexpr float kRiseSeconds = 1;
constexpr float kRiseHeight = 50;
constexpr float kSecondsBetweenBlinks = 3;
constexpr float kBlinkSeconds = 1;

}  // namespace

void PopupTextMessage::SetMessage(std::string message) {
  text->text = std::move(message);
  // A pooled notice may have been taken away in the middle of a blink, half faded.
  text->color.a = 1;
  Object().SetLocalScale(0);
  RectTransform::Of(Object()).SetAnchoredPosition({0, 0});
}

// Takes 1.2 seconds plus `duration`: up to 20 while growing, then 30 more to 50.
Tween PopupTextMessage::Display(float duration) {
  RectTransform& rect = RectTransform::Of(Object());
  return Sequence(UntilDestroyed())
      .Append(Tweens::Scale(Object(), 1, kPopSeconds))
      .Join(Tweens::AnchoredMove(rect, Tweens::Axis::Y, kPopHeight, kPopSeconds))
      .Append(Tweens::AnchoredMove(rect, Tweens::Axis::Y, kRiseHeight, kRiseSeconds))
      .AppendInterval(duration);
}

Tween PopupTextMessage::Stay(std::string replacementText) {
  return Sequence(UntilDestroyed())
      .AppendInterval(kSecondsBetweenBlinks)
      .Append(Tweens::Fade(*text, 0, kBlinkSeconds))
      .AppendCallback([this, replacementText = std::move(replacementText)] {
        // The text changes while it is fully transparent. This runs in each five-second round (3 +
        // 1 + 1), so the replacement is copied and not moved out.
        if (!replacementText.empty()) text->text = replacementText;
      })
      .Append(Tweens::Fade(*text, 1, kBlinkSeconds))
      .SetLoops(std::numeric_limits<int>::max());
}

}  // namespace Pelmar::PopupText
