#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Map {

struct CharacterBadgeModel {
  /// In the world.
  Stream<Vec3> Position;
  Stream<SpritePtr> BadgeSprite;
};

/// The rider's portrait, pinned to the level that was played last.
class CharacterBadgeView : public AbstractView<CharacterBadgeModel> {
 public:
  using Model = CharacterBadgeModel;

  Tween PlayLastPlayedAnimation();

  Ref<UiImage> badge;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::Map
