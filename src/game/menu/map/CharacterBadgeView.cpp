/*
 * Moves a pin and changes its portrait as the model's two streams emit, and can make it pulse.
 */
#include "game/menu/map/CharacterBadgeView.h"

#include "engine/tween/Tweens.h"

namespace Pelmar::Map {

void CharacterBadgeView::Refresh() {
  model.Position.Subscribe(modelDisposables, [this](Vec3 position) { Object().SetPosition(position); });
  model.BadgeSprite.Subscribe(modelDisposables, [this](const SpritePtr& portrait) {
    badge->sprite = portrait;
    Object().SetActive(portrait != nullptr);  // an empty pin would stand for nobody
  });
}

Tween CharacterBadgeView::PlayLastPlayedAnimation() {
  // Grows to 1.2 in two seconds, then back, without end; the caller needs the returned tween to
  // stop it.
  return Tweens::Scale(Object(), 1.2f, 2).SetEase(Ease::InOutExpo).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace Pelmar::Map
