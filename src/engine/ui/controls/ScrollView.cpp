/*
 * Turns drags, flings and the wheel into positions of the content. Survey measures the content
 * against the viewport and refreshes both axes' ranges, so it runs before any use of them.
 * OnBeginDrag sets the grip that OnDrag follows; while it is set, LateUpdate leaves the position
 * alone. OnEndDrag drops it and hands over a velocity, which LateUpdate then plays out through
 * Coast.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/layout/Layout.h"

namespace Pelmar::Engine {
namespace {

/// The part of the viewport by which the content can be pulled past an end.
constexpr float kGive = 0.3f;
constexpr float kFastestFling = 7000;

}  // namespace

RectTransform& ScrollView::Viewport() {
  RectTransform* parent = content->ParentRect();
  return parent ? *parent : Rectangle();
}

Vec2 ScrollView::Survey() {
  const Vec2 position = content->AnchoredPosition();
  const Rect view = Viewport().ResolvedRect();
  const Rect box = Placement::LocalOf(content->Object()).BoundsOf(content->ResolvedRect());
  // At low the right and top edges of content and viewport meet, at high the left and bottom ones.
  Vec2 low = position + view.max - box.max;
  Vec2 high = position + view.min - box.min;
  // Content smaller than the view has low above high. Both then become the position that aligns
  // the left edge, or the top one for y.
  low.x = std::min(low.x, high.x);
  high.y = std::max(low.y, high.y);
  for (const int axis : {0, 1}) {
    motion[axis].low = low[axis];
    motion[axis].high = high[axis];
    motion[axis].give = elastic ? view.Size()[axis] * kGive : 0;
  }
  return position;
}

Vec2 ScrollView::NormalizedPosition() {
  const Vec2 position = Survey();
  Vec2 normalized = Anchor::kTopLeft;
  for (const int axis : {0, 1}) {
    const ScrollAxis& way = motion[axis];
    // An axis with no room to scroll keeps its top left value and avoids a division by almost
    // zero.
    if (way.high - way.low > 0.01f) normalized[axis] = (way.high - position[axis]) / (way.high - way.low);
  }
  return normalized;
}

void ScrollView::SetNormalized(int axis, float normalized) {
  if (std::isnan(normalized)) return;
  Layout::Rebuild(content->Object());  // it may have been filled in this very frame
  Vec2 position = Survey();
  // The ends are swapped because content moves against the view: from -300 to 0, a value of 0.25
  // gives -75.
  position[axis] = std::lerp(motion[axis].high, motion[axis].low, std::clamp(normalized, 0.0f, 1.0f));
  content->SetAnchoredPosition(position);
  StopMovement();
}

void ScrollView::StopMovement() {
  for (ScrollAxis& way : motion) way.velocity = way.glide = 0;
}

bool ScrollView::TakesDrag(Vec2 movement) const {
  // The larger part of the movement picks the axis, so (3, -8) counts as vertical; a tie does too.
  return content && (movement == Vec2(0) || Scrolls(std::abs(movement.x) > std::abs(movement.y) ? 0 : 1));
}

Vec2 ScrollView::ToViewport(Vec2 screenVector) {
  // Only the basis is used, so the viewport's own position does not shift the vector.
  return Placement{Viewport().GetPlacement().basis}.ToLocal(screenVector).value_or(Vec2(0));
}

void ScrollView::OnBeginDrag(const Touch& touch) {
  const Vec2 position = Survey();
  // Content caught while stretched past an end would jump if its shown position were taken for the
  // pull.
  const Vec2 pulled(motion[0].Unresisted(position.x), motion[1].Unresisted(position.y));
  // Measured from before the latest movement, so that the first OnDrag includes it.
  grip = pulled - ToViewport(touch.position - touch.delta);
  StopMovement();
}

void ScrollView::OnDrag(const Touch& touch) {
  if (!grip) return;
  Vec2 position = Survey();
  const Vec2 pulled = *grip + ToViewport(touch.position);
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) position[axis] = motion[axis].Resisted(pulled[axis]);
  }
  content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const Touch& touch) {
  // The grip goes even when the touch is cancelled, but then no fling follows.
  if (!std::exchange(grip, std::nullopt) || touch.phase == TouchPhase::Cancelled) return;
  const Vec2 fling = glm::clamp(ToViewport(touch.velocity), -kFastestFling, kFastestFling);
  for (const int axis : {0, 1}) motion[axis].velocity = Scrolls(axis) ? fling[axis] : 0;
}

void ScrollView::OnWheel(Vec2 notches) {
  if (!content || grip) return;
  // Most mice have one wheel, so it serves a sideways view too.
  const Vec2 push = axes == Axes::Horizontal ? Vec2(notches.y - notches.x, 0) : -notches;
  const Vec2 position = Survey();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) motion[axis].Nudge(position[axis], push[axis] * unitsPerNotch);
  }
}

void ScrollView::LateUpdate() {
  if (!content) return;
  Vec2 position = Survey();
  if (!grip) {
    for (const int axis : {0, 1}) {
      if (Scrolls(axis)) position[axis] = motion[axis].Coast(position[axis], Time::Delta(Clock::Real));
    }
    content->SetAnchoredPosition(position);
  }
  // `reported` starts empty, so the first pass with content sends a notice even if nothing moved.
  if (std::exchange(reported, position) != position) changed.OnNext(NormalizedPosition());
}

void ScrollView::OnDisable() {
  grip.reset();
  StopMovement();
}

}  // namespace Pelmar::Engine
