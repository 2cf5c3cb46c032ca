/*
 * Shows a slot as a question mark and, given a model, turns it over to its picture.
 */
#include "game/shop/wheel/FortuneWheelItemView.h"

#include "engine/tween/Tweens.h"

namespace Pelmar::FortuneWheel {

void FortuneWheelItemView::Refresh() {
  Object().SetLocalRotation(kNoRotation);
  Show(nullptr);
  if (!model) return;
  // Half a second to 90 degrees, where the slot is edge-on and the swap goes unseen, then half a
  // second back.
  Sequence(modelDisposables)
      .Append(Tweens::LocalRotate(Object(), Math::Euler(0, 90, 0), turnDuration / 2).SetEase(Ease::InExpo))
      .AppendCallback([this] { Show(model->Sprite); })
      .Append(Tweens::LocalRotate(Object(), kNoRotation, turnDuration / 2).SetEase(Ease::OutExpo));
}

void FortuneWheelItemView::Show(const SpritePtr& picture) {
  image->sprite = picture;
  image->SetEnabled(picture != nullptr);
  questionMark->SetActive(!picture);
}

}  // namespace Pelmar::FortuneWheel
