/*
 * Swaps in the cheering picture, moves the image up and back, and then restores the picture.
 */
#include "game/menu/settings/SettingsMascot.h"

#include "engine/ui/UiTweens.h"

namespace Pelmar {

void SettingsMascot::Animate() {
  constexpr float kHeight = 22;
  constexpr float kSecondsUp = 0.2f;
  // A second start in mid-hop would take the cheering sprite for the resting one and the raised
  // position for the ground.
  if (hop) return;
  const SpritePtr resting = std::exchange(image->sprite, cheering);
  hop = Tweens::AnchoredMove(image->Rectangle(), Tweens::Axis::Y, image->Rectangle().AnchoredPosition().y + kHeight,
                             kSecondsUp)
            .SetEase(Ease::OutQuad)
            .SetLoops(2, LoopType::Yoyo)
            .OwnedBy(UntilDestroyed())
            .OnComplete([this, resting] { image->sprite = resting; });
}

}  // namespace Pelmar
