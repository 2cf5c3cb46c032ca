/*
 * Measures and places children along one axis at a time. Both layouts take their children from
 * Children and derive positions from Room and Inset, which handle padding and alignment. Measure
 * adds up what the children need for an outer layout to use, and Arrange divides the length that
 * the group really got.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/Tree.h"
#include "engine/ui/layout/Layout.h"

namespace Pelmar::Engine {

std::vector<RectTransform*> LayoutGroup::Children() {
  std::vector<RectTransform*> children;
  Tree::ForEachActiveChild(Object(), [&](GameObject& child) {
    const auto* element = Tree::FindEnabled<LayoutElement>(child);
    auto* rect = child.Get<RectTransform>();
    if (rect && !(element && element->ignoreLayout)) children.push_back(rect);
  });
  return children;
}

float LayoutGroup::Room(int axis) { return (Rectangle().ResolvedRect().Size() - padding.Total())[axis]; }

// Insets count down from the top while alignment counts up, hence the 1 - y: a top padding of 10,
// 40 to spare and a y of 0.75 give 20. A negative `spare` shifts the children out over the edges
// in the same proportion.
float LayoutGroup::Inset(int axis, float spare) const {
  return axis == 0 ? padding.left + spare * alignment.x : padding.top + spare * (1 - alignment.y);
}

LayoutSize LinearLayout::WishOf(RectTransform& child, int axis) const {
  GameObject& object = child.Object();
  if (axis == 0 ? controlWidth : controlHeight) return Layout::Measure(object, axis);
  // The rebuild reaches the child only after its group, so the fitter has to run here for its size
  // to count now.
  if (auto* fitter = Tree::FindEnabled<SizeFitter>(object)) fitter->Fit(axis);
  if (const auto* e = Tree::FindEnabled<LayoutElement>(object)) {
    const auto& preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const auto& flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // A minimum alone isn't enough; such a child keeps its present length.
    if (preferred || flexible) {
      const float min = (axis == 0 ? e->minWidth : e->minHeight).value_or(0);
      return {min, std::max(min, preferred.value_or(0)), flexible.value_or(0)};
    }
  }
  const float length = child.ResolvedRect().Size()[axis];
  return {length, length, 0};
}

std::optional<LayoutSize> LinearLayout::Measure(int axis) {
  LayoutSize total;
  // Zero for the first child, so spacing falls only between children.
  float gap = 0;
  for (RectTransform* child : Children()) {
    const LayoutSize wish = WishOf(*child, axis);
    if (IsAlong(axis)) {
      total.min += gap + wish.min;
      total.preferred += gap + wish.preferred;
    } else {
      total.min = std::max(total.min, wish.min);
      total.preferred = std::max(total.preferred, wish.preferred);
    }
    gap = spacing;
  }
  return LayoutSize{total.min + padding.Total()[axis], total.preferred + padding.Total()[axis]};
}

void LinearLayout::Arrange(int axis) {
  const std::vector<RectTransform*> children = Children();
  if (!IsAlong(axis)) {
    const float room = Room(axis);
    for (RectTransform* child : children) {
      const LayoutSize wish = WishOf(*child, axis);
      // With a minimum of 40 and a preference of 120, a room of 100 gives 100, but a room of 30
      // gives 40 and the child sticks out.
      const float length = fillAcross || wish.flexible > 0 ? room : std::max(wish.min, std::min(wish.preferred, room));
      child->SetSpan(axis, Inset(axis, room - length), length);
    }
    return;
  }

  std::vector<LayoutSize> wishes;
  LayoutSize total;
  for (RectTransform* child : children) {
    const LayoutSize& wish = wishes.emplace_back(WishOf(*child, axis));
    total = {total.min + wish.min, total.preferred + wish.preferred, total.flexible + wish.flexible};
  }
  // In a room of 260 with spacing 10, two children share 250. If each has a minimum of 50 and a
  // preference of 100 and one has a flexible 1, both get their 100 and the flexible one also takes
  // the spare 50. In a room of 160 they share 150, half of the way from minimum to preference is
  // granted, and each gets 75.
  const float room = Room(axis) - spacing * (static_cast<float>(children.size()) - 1);
  // Equal totals would divide by zero, so they count as fully granted.
  const float granted =
      total.preferred > total.min ? std::clamp((room - total.min) / (total.preferred - total.min), 0.0f, 1.0f) : 1;
  const float spare = room - std::lerp(total.min, total.preferred, granted);
  const float share = total.flexible > 0 ? std::max(spare, 0.0f) / total.flexible : 0;
  // Alignment only moves what flexible children leave over. Below the total minimum `spare` is
  // negative, and the row overflows by that much.
  float inset = Inset(axis, spare - share * total.flexible);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const float length = std::lerp(wishes[i].min, wishes[i].preferred, granted) + share * wishes[i].flexible;
    children[i]->SetSpan(axis, inset, length);
    inset += length + spacing;
  }
}

int GridLayout::ColumnCount() {
  if (columns > 0) return columns;
  // Cells of 100 with spacing 10 fit three times into 320, as 330 / 110 is 3. The small addition
  // keeps rounding errors from losing the last column, and the lower bound of 1 prevents a
  // division by zero.
  return std::max(1, static_cast<int>((Room(0) + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)));
}

float GridLayout::Extent(int axis, int childCount) {
  const int across = ColumnCount();
  // Rounds the rows up: seven children in three columns need (7 + 2) / 3 = 3. The width counts all
  // columns, even unfilled ones.
  const int cells = axis == 0 ? across : (childCount + across - 1) / across;
  // Without children the rows come to minus one spacing, which is raised to zero.
  return std::max(0.0f, cells * (cellSize + spacing)[axis] - spacing[axis]);
}

std::optional<LayoutSize> GridLayout::Measure(int axis) {
  const float length = Extent(axis, static_cast<int>(Children().size())) + padding.Total()[axis];
  return LayoutSize{length, length};
}

void GridLayout::Arrange(int axis) {
  const std::vector<RectTransform*> children = Children();
  const int count = static_cast<int>(children.size());
  const int across = ColumnCount();
  // Aligns the block as a whole, so an incomplete last row still starts at the first column.
  const float start = Inset(axis, Room(axis) - Extent(axis, count));
  for (int i = 0; i < count; ++i) {
    const int cell = axis == 0 ? i % across : i / across;
    children[i]->SetSpan(axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
  }
}

}  // namespace Pelmar::Engine
