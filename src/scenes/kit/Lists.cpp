/*
 * Sets up containers that arrange their children, either on a plain group or inside a scrolling
 * view. The scrolling kinds start from ScrollArea, which makes a clipped viewport with a "Content"
 * child, and then put a layout and a SizeFitter on that content so that its length follows its
 * items. Items therefore belong under `content`, not under the viewport.
 */
#include "scenes/kit/Lists.h"

namespace Pelmar::Kit {
using namespace Engine;
namespace {

using Direction = LinearLayout::Direction;
constexpr Insets kPadding = Insets::All(12);

GridLayout& AddGrid(GameObject& object, Vec2 cell, int columns, float gap) {
  GridLayout& grid = object.Add<GridLayout>();
  grid.cellSize = cell;
  grid.columns = columns;
  grid.spacing = Vec2(gap);
  grid.alignment = Anchor::kTop;
  // Only the height is fitted; the width stays as the spot or the scroll area set it.
  object.Add<SizeFitter>(SizeFitter::Axes::Height);
  return grid;
}

}  // namespace

LinearLayout& Row(Node parent, Spot spot, float gap) {
  return Group(parent, "Row", spot.OrSized({600, 104})).Add<LinearLayout>(Direction::Horizontal, gap);
}

LinearLayout& Column(Node parent, Spot spot, float gap) {
  return Group(parent, "Column", spot.OrSized({600, 600})).Add<LinearLayout>(Direction::Vertical, gap);
}

GridLayout& Grid(Node parent, Spot spot, Vec2 cell, int columns, float gap) {
  // Gaps lie only between cells, so one is taken off again: three columns of 100 with a gap of 16
  // need 332.
  const float width = (cell.x + gap) * static_cast<float>(columns) - gap;
  return AddGrid(Group(parent, "Grid", spot.OrSized({width, cell.y})), cell, columns, gap);
}

ScrollParts ScrollArea(Node parent, std::string name, Spot spot, ScrollView::Axes axes, float length) {
  // Transparent, yet a surface that takes touches, so a drag can also begin between the items.
  GameObject& viewport = Named(std::move(name), Surface(parent, "", spot, Color::Clear())).Object();
  viewport.Add<RectMask>();
  ScrollView& view = viewport.Add<ScrollView>(axes);
  RectTransform& content = RectTransform::Of(viewport.AddChild("Content"));
  if (axes == ScrollView::Axes::Horizontal) {
    // Anchored to the whole left edge, so a height of 0 means as high as the viewport. With the
    // pivot on that edge, a longer content grows to the right.
    content.SetAnchors(Anchor::kBottomLeft, Anchor::kTopLeft).SetPivot(Anchor::kLeft).SetSizeDelta({length, 0});
  } else {
    // The same along the top edge: as wide as the viewport, growing downwards.
    content.SetAnchors(Anchor::kTopLeft, Anchor::kTopRight).SetPivot(Anchor::kTop).SetSizeDelta({0, length});
  }
  // Set after the anchors and pivot, which it is measured from, so that the content starts flush
  // with the viewport's edge.
  view.content = content.SetAnchoredPosition({0, 0});
  return {view, content.Object()};
}

ScrollParts ScrollList(Node parent, std::string name, Spot spot, float gap, Insets padding) {
  // The length of 0 is only a start; the SizeFitter below replaces it.
  const ScrollParts parts = ScrollArea(parent, std::move(name), spot, ScrollView::Axes::Vertical, 0);
  LinearLayout& layout = parts.content.Add<LinearLayout>(Direction::Vertical, gap);
  layout.padding = padding;
  layout.fillAcross = true;
  parts.content.Add<SizeFitter>(SizeFitter::Axes::Height);
  return parts;
}

ScrollParts ScrollGrid(Node parent, std::string name, Spot spot, Vec2 cell, int columns, float gap) {
  const ScrollParts parts = ScrollArea(parent, std::move(name), spot, ScrollView::Axes::Vertical, 0);
  AddGrid(parts.content, cell, columns, gap).padding = kPadding;
  return parts;
}

ScrollParts ScrollStrip(Node parent, std::string name, Spot spot, float gap) {
  const ScrollParts parts = ScrollArea(parent, std::move(name), spot, ScrollView::Axes::Horizontal, 0);
  parts.content.Add<LinearLayout>(Direction::Horizontal, gap).padding = kPadding;
  // The counterpart of the vertical lists' fitter: here the width follows the items and the height
  // stays the viewport's.
  parts.content.Add<SizeFitter>(SizeFitter::Axes::Width);
  return parts;
}

}  // namespace Pelmar::Kit
