#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Placement.h"

namespace Pelmar::Engine {

/// Fractions of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// An object's rectangle, held by anchors in its parent's. The pivot is the transform's position: moving either moves
/// the other. Under a canvas, world positions are screen points: interface units from the bottom left.
class RectTransform final : public Component {
 public:
  /// The object's own, added if it has none.
  static RectTransform& Of(GameObject& object);

  /// Centres a rectangle of `size` at `position` from one anchor.
  RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
  /// The same, but the pivot is the anchor too: `position` is the gap between like corners or sides.
  RectTransform& Dock(Vec2 anchor, Vec2 position, Vec2 size);
  /// Fills the parent, or the part of it between two anchors, less `insets`.
  RectTransform& Stretch(Insets insets = {}, Vec2 from = Anchor::kBottomLeft, Vec2 to = Anchor::kTopRight);

  /// Each of these leaves the other four as they are.
  RectTransform& SetAnchors(Vec2 min, Vec2 max);
  RectTransform& SetPivot(Vec2 fraction);
  RectTransform& SetAnchoredPosition(Vec2 position);
  RectTransform& SetSizeDelta(Vec2 delta);
  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 AnchoredPosition();
  /// How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }

  Vec2 Size() { return LocalRect().Size(); }
  /// Keeps the anchors.
  RectTransform& SetSize(Vec2 wanted);
  /// Around the pivot.
  Rect LocalRect();
  Placement GetPlacement();
  /// The upright box around it on the screen.
  Rect ScreenRect() { return GetPlacement().BoundsOf(LocalRect()); }
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> WorldCorners();
  /// None when it is flattened to a line or a point.
  std::optional<Vec2> ScreenToLocal(Vec2 point) { return GetPlacement().ToLocal(point); }
  bool Contains(Vec2 screenPoint);
  /// Null if the parent has none.
  RectTransform* ParentRect();

  // For layout code, which works from the top down.
  /// As it was last worked out.
  Rect ResolvedRect() const { return {-pivot * size, (1.0f - pivot) * size}; }
  void Resolve(const Rect& parent);
  /// Along one axis (0 is x): anchors it to the parent's left or top, `inset` from there.
  void SetSpan(int axis, float inset, float length);
  void SetLength(int axis, float length);

 private:
  /// Brings it up to date with its ancestors and with direct moves of its transform.
  void Refresh();
  RectTransform& Apply();
  void ResolveChildren();
  Vec2 Reference() const { return parentRect.At(glm::mix(anchorMin, anchorMax, pivot)); }

  Vec2 anchorMin = Anchor::kCenter;
  Vec2 anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  /// Only ever compared.
  const GameObject* lastParent = nullptr;
  Rect parentRect;
  Vec2 size = sizeDelta;
  /// The local position last given to the transform.
  Vec2 written;
};

}  // namespace Pelmar::Engine
