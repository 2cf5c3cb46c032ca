#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

/// Places the active children of its object.
class LayoutGroup : public UiComponent {
 public:
  Insets padding;
  /// Where the children go when there is room to spare.
  Vec2 alignment = Anchor::kCenter;

 protected:
  std::vector<RectTransform*> Children();
  float Room(int axis);
  /// From the left or top, for something that leaves `spare` of the room.
  float Inset(int axis, float spare) const;
};

/// A row, from the left, or a column, from the top.
class LinearLayout : public LayoutGroup {
 public:
  enum class Direction { Horizontal, Vertical };

  explicit LinearLayout(Direction way, float gap = 0) : direction(way), spacing(gap) {}

  std::optional<LayoutSize> Measure(int axis) override;
  void Arrange(int axis) override;

  Direction direction;
  float spacing;
  /// Sizes each child by its wishes (see Layout::Measure). Otherwise only children with a LayoutElement or a SizeFitter
  /// are, and the rest keep their size.
  bool controlWidth = false;
  bool controlHeight = false;
  /// Stretches the children across the row or column.
  bool fillAcross = false;

 private:
  LayoutSize WishOf(RectTransform& child, int axis) const;
  bool IsAlong(int axis) const { return axis == static_cast<int>(direction); }
};

/// Equal cells, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  std::optional<LayoutSize> Measure(int axis) override;
  void Arrange(int axis) override;

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// 0 for as many as fit.
  int columns = 0;

 private:
  int ColumnCount();
  float Extent(int axis, int childCount);
};

}  // namespace Pelmar::Engine
