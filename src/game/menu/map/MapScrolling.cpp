/*
 * Moves things along with the map: a badge slides towards the screen's middle once scrolling has
 * paused for 75 ms, and a parallax layer follows its reference each frame.
 */
#include "game/menu/map/MapScrolling.h"

#include "engine/input/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar {

void Map::WeeklyChallangeBadge::Align() {
  RectTransform& rect = RectTransform::Of(Object());
  RectTransform* const parent = rect.ParentRect();
  const auto middle = parent ? parent->ScreenToLocal({Screen::Size().x / 2, 0}) : std::nullopt;
  if (!middle) return;
  // Ends a slide still under way, so that two moves don't pull on one x.
  move.Kill();
  move = Tweens::AnchoredMove(rect, Tweens::Axis::X, middle->x - offset, transitionDuration).SetEase(Ease::OutQuad);
}

void Map::MapScrolling::OnEnable() {
  constexpr double kRestSeconds = 0.075;
  scrollRect->ValueChanged().Throttle(kRestSeconds).Subscribe(UntilDisabled(), [this] {
    weeklyChallangeBadge->Align();
  });
}

void HomeScreen::MapParallax::LateUpdate() {
  const Vec2 position = referenceTransform->AnchoredPosition();
  const Vec2 moved = position - std::exchange(previousReferenceTransformPosition, position);
  RectTransform& layer = RectTransform::Of(Object());
  // A reference that moves by 40 shifts a layer with factor 0.5 by 20.
  if (moved != Vec2(0)) layer.SetAnchoredPosition(layer.AnchoredPosition() + moved * factor);
}

}  // namespace Pelmar
