/*
 * Turns short descriptions of a place into the anchors, offset and size that a RectTransform
 * takes. The named functions only fill in a Spot; a widget may then complete it with OrSized, and
 * ApplyTo writes it to the object.
 */
#include "scenes/kit/Spot.h"

namespace Pelmar::Kit {
using namespace Engine;
namespace {

Spot Inwards(Vec2 anchor, float x, float y, float width, float height) {
  // Flips the sign only at a right or top anchor, so TopRight(20, 24) becomes (-20, -24), while
  // BottomLeft keeps both values.
  return {anchor, anchor, {anchor.x == 1 ? -x : x, anchor.y == 1 ? -y : y}, {width, height}};
}

}  // namespace

Spot Spot::OrSized(Vec2 natural) const {
  Spot spot = *this;
  for (int axis = 0; axis < 2; ++axis) {
    // On a stretched axis 0 is a real value, meaning exactly the span between the anchors, so it
    // is kept.
    if (from[axis] == to[axis] && size[axis] == 0) spot.size[axis] = natural[axis];
  }
  return spot;
}

RectTransform& Spot::ApplyTo(GameObject& object) const {
  RectTransform& rect = RectTransform::Of(object);
  return rect.SetAnchors(from, to).SetPivot(Anchor::kCenter).SetSizeDelta(size).SetAnchoredPosition(position);
}

Spot At(float x, float y, float width, float height) { return Inwards(Anchor::kCenter, x, y, width, height); }

Spot Top(float x, float y, float width, float height) { return Inwards(Anchor::kTop, x, y, width, height); }

Spot Bottom(float x, float y, float width, float height) { return Inwards(Anchor::kBottom, x, y, width, height); }

Spot Left(float x, float y, float width, float height) { return Inwards(Anchor::kLeft, x, y, width, height); }

Spot Right(float x, float y, float width, float height) { return Inwards(Anchor::kRight, x, y, width, height); }

Spot TopLeft(float x, float y, float width, float height) { return Inwards(Anchor::kTopLeft, x, y, width, height); }

Spot TopRight(float x, float y, float width, float height) { return Inwards(Anchor::kTopRight, x, y, width, height); }

Spot BottomLeft(float x, float y, float width, float height) {
  return Inwards(Anchor::kBottomLeft, x, y, width, height);
}

Spot BottomRight(float x, float y, float width, float height) {
  return Inwards(Anchor::kBottomRight, x, y, width, height);
}

Spot Sized(float width, float height) { return At(0, 0, width, height); }

Spot Fill(float margin) { return Fill(margin, margin, margin, margin); }

Spot Fill(float left, float bottom, float right, float top) {
  // With a centred pivot, unequal margins also shift the centre: Fill(24, 18, 24, 12) gives the
  // position (0, 3) and the size (-48, -30).
  return {
      Anchor::kBottomLeft, Anchor::kTopRight, Vec2(left - right, bottom - top) / 2.0f, {-left - right, -bottom - top}};
}

Spot TopBand(float gap, float height, float margin) {
  // The position is that of the centre, hence half the height. A negative gap moves the band
  // outside: TopBand(-36, 108) has its centre 18 below the parent's top edge.
  return {Anchor::kTopLeft, Anchor::kTopRight, {0, -gap - height / 2}, {-2 * margin, height}};
}

Spot BottomBand(float gap, float height, float margin) {
  return {Anchor::kBottomLeft, Anchor::kBottomRight, {0, gap + height / 2}, {-2 * margin, height}};
}

}  // namespace Pelmar::Kit
