/*
 * Works out a rectangle from its anchors, pivot and offset within the parent's, and keeps the
 * transform's local position in step. Ordinary setters first refresh up the chain of parents,
 * which also takes in direct moves, and pass changes of size or pivot down to the children.
 * `SetSpan` and `SetLength` skip both walks: the parent must be resolved before them, the children
 * after.
 */
#include "engine/ui/RectTransform.h"

namespace Pelmar::Engine {

RectTransform& RectTransform::Of(GameObject& object) { return object.GetOrAdd<RectTransform>(); }

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 wanted) {
  return Dock(anchor, position, wanted).SetPivot(Anchor::kCenter);
}

RectTransform& RectTransform::Dock(Vec2 anchor, Vec2 position, Vec2 wanted) {
  Refresh();
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = wanted;
  return Apply();
}

RectTransform& RectTransform::Stretch(Insets insets, Vec2 from, Vec2 to) {
  Refresh();
  anchorMin = from;
  anchorMax = to;
  sizeDelta = -insets.Total();
  // Insets of 10 left and 30 right with a centred pivot give a delta of -40 and an offset of 10 -
  // 20 = -10. In a parent from 0 to 200 the pivot lies at 90, the edges at 10 and 170.
  anchoredPosition = insets.Low() + sizeDelta * pivot;
  return Apply();
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Takes in a pending direct move against the old anchors; after the change it would be measured
  // from the new ones.
  Refresh();
  anchorMin = min;
  anchorMax = max;
  return Apply();
}

RectTransform& RectTransform::SetPivot(Vec2 fraction) {
  Refresh();
  pivot = fraction;
  return Apply();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  Refresh();
  anchoredPosition = position;
  // A move changes no size, and children are placed relative to the pivot, so they need no
  // resolving.
  Resolve(parentRect);
  return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 delta) {
  Refresh();
  sizeDelta = delta;
  return Apply();
}

RectTransform& RectTransform::SetSize(Vec2 wanted) {
  Refresh();
  sizeDelta = wanted - parentRect.Size() * (anchorMax - anchorMin);
  return Apply();
}

void RectTransform::SetSpan(int axis, float inset, float length) {
  anchorMin[axis] = anchorMax[axis] = static_cast<float>(axis);
  sizeDelta[axis] = length;
  // Up is positive: 10 from the top with length 40 and a centred pivot gives -30, which puts the
  // top edge at -10.
  anchoredPosition[axis] = axis == 0 ? inset + length * pivot.x : -inset - length * (1 - pivot.y);
  written[axis] = Object().LocalPosition()[axis];  // the layout overrules a direct move
  Resolve(parentRect);
}

void RectTransform::SetLength(int axis, float length) {
  sizeDelta[axis] = length - parentRect.Size()[axis] * (anchorMax - anchorMin)[axis];
  Resolve(parentRect);
}

Vec2 RectTransform::AnchoredPosition() {
  Refresh();
  return anchoredPosition;
}

Rect RectTransform::LocalRect() {
  Refresh();
  return ResolvedRect();
}

Placement RectTransform::GetPlacement() {
  Refresh();
  return Placement::Of(Object().Matrix());
}

std::array<Vec2, 4> RectTransform::WorldCorners() {
  const Placement placement = GetPlacement();
  const Rect box = ResolvedRect();
  return {placement.ToScreen(box.min), placement.ToScreen(box.At(Anchor::kTopLeft)), placement.ToScreen(box.max),
          placement.ToScreen(box.At(Anchor::kBottomRight))};
}

bool RectTransform::Contains(Vec2 screenPoint) {
  const std::optional<Vec2> local = ScreenToLocal(screenPoint);
  return local && ResolvedRect().Contains(*local);
}

RectTransform* RectTransform::ParentRect() {
  GameObject* parent = Object().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

void RectTransform::Resolve(const Rect& parent) {
  const Vec3 position = Object().LocalPosition();
  // A direct move was made in the old rectangle, unless it came with a new parent.
  if (std::exchange(lastParent, Object().Parent()) != Object().Parent()) parentRect = parent;
  for (const int axis : {0, 1}) {
    // With the reference at 100 and 110 written, a move to 130 makes the offset 30; if the
    // parent's new rectangle puts the reference at 150, the object ends at 180.
    if (position[axis] != written[axis]) anchoredPosition[axis] = position[axis] - Reference()[axis];
  }
  parentRect = parent;
  size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
  written = Reference() + anchoredPosition;
  if (written != Vec2(position)) Object().SetLocalPosition({written, position.z});
}

void RectTransform::Refresh() {
  RectTransform* parent = ParentRect();
  Resolve(parent ? parent->LocalRect() : Rect{});
}

RectTransform& RectTransform::Apply() {
  Resolve(parentRect);
  ResolveChildren();
  return *this;
}

// A child without a rectangle ends the descent, so nothing below it is brought up to date here.
void RectTransform::ResolveChildren() {
  for (const auto& child : Object().Children()) {
    if (auto* rect = child->Get<RectTransform>()) {
      rect->Resolve(ResolvedRect());
      rect->ResolveChildren();
    }
  }
}

}  // namespace Pelmar::Engine
