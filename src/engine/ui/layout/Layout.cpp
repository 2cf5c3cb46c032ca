/*
 * Measures what objects ask for and lays out a subtree. Rebuild flattens the active objects into
 * an outline, parents before children, and walks it once for widths and once for heights. At each
 * object the parts first fit its size and then arrange its children, so sizes settle from the top
 * down.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/ui/Tree.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Pelmar::Engine {

void SizeFitter::Fit(int axis) {
  // Width and Height have the values 0 and 1, the same as the axis numbers.
  if (axes == Axes::Both || static_cast<int>(axes) == axis)
    Rectangle().SetLength(axis, Layout::Measure(Object(), axis).preferred);
}

namespace Layout {
namespace {

/// An active object, with its run of `parts`.
struct Node {
  RectTransform* rect = nullptr;
  RectTransform* parent = nullptr;
  // The run starts where the previous node's ends: ends of 2, 2 and 5 mean two parts, none and
  // three.
  std::size_t partsEnd = 0;
};

struct Outline {
  void Add(GameObject& object, RectTransform* parent) {
    Tree::ForEachEnabled<UiComponent>(object, [this](UiComponent& part) { parts.push_back(&part); });
    const bool hasParts = parts.size() > (nodes.empty() ? 0 : nodes.back().partsEnd);
    RectTransform* rect = hasParts ? &parts.back()->Rectangle() : object.Get<RectTransform>();
    // An object without a rectangle gets no node, and its children are listed with a null parent.
    if (rect) nodes.push_back({rect, parent, parts.size()});
    Tree::ForEachActiveChild(object, [&](GameObject& child) { Add(child, rect); });
  }

  std::vector<Node> nodes;
  std::vector<UiComponent*> parts;
};

}  // namespace

// An enabled layout group speaks first, then the first part with a wish. A LayoutElement replaces
// single values of that and leaves the others.
LayoutSize Measure(GameObject& object, int axis) {
  std::optional<LayoutSize> wish;
  if (auto* group = Tree::FindEnabled<LayoutGroup>(object)) wish = group->Measure(axis);
  Tree::ForEachEnabled<UiComponent>(object, [&](UiComponent& part) {
    if (!wish) wish = part.Measure(axis);
  });
  LayoutSize size = wish.value_or(LayoutSize{});
  if (const auto* element = Tree::FindEnabled<LayoutElement>(object)) {
    size.min = (axis == 0 ? element->minWidth : element->minHeight).value_or(size.min);
    size.preferred = (axis == 0 ? element->preferredWidth : element->preferredHeight).value_or(size.preferred);
    size.flexible = (axis == 0 ? element->flexibleWidth : element->flexibleHeight).value_or(size.flexible);
  } else if (!wish) {
    // Only without a LayoutElement; with one, values that nobody set keep their defaults.
    size.preferred = RectTransform::Of(object).ResolvedRect().Size()[axis];
  }
  // A minimum of 50 with a preference of 30 yields 50 for both.
  size.preferred = std::max(size.preferred, size.min);
  return size;
}

void Rebuild(GameObject& object) {
  RectTransform& root = RectTransform::Of(object);
  root.LocalRect();
  Outline outline;
  outline.Add(object, root.ParentRect());
  // Widths are final throughout before any height is worked out. A grid needs this, as its number
  // of rows follows from its width.
  for (const int axis : {0, 1}) {
    std::size_t partsBegin = 0;
    for (const Node& node : outline.nodes) {
      // The parent came earlier in the list, so it has already arranged this object on this axis.
      node.rect->Resolve(node.parent ? node.parent->ResolvedRect() : Rect{});
      const auto parts = std::span(outline.parts).subspan(partsBegin, node.partsEnd - partsBegin);
      // All fitting precedes arranging, because a group divides the length that a fitter has just
      // set.
      for (UiComponent* part : parts) part->Fit(axis);
      for (UiComponent* part : parts) part->Arrange(axis);
      partsBegin = node.partsEnd;
    }
  }
}

}  // namespace Layout

}  // namespace Pelmar::Engine
