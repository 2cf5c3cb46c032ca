#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Kit {

// These place their active children, centred; the children keep their own sizes, except in a grid.

Engine::LinearLayout& Row(Node parent, Spot spot, float gap = 16);
Engine::LinearLayout& Column(Node parent, Spot spot, float gap = 16);
/// In a Column or ScrollList it is as high as its cells need.
Engine::GridLayout& Grid(Node parent, Spot spot, Vec2 cell, int columns, float gap = 16);

struct ScrollParts {
  Engine::ScrollView& view;
  /// The items' parent.
  Engine::GameObject& content;
};
/// Rows from the top, each stretched to the list's width.
ScrollParts ScrollList(Node parent, std::string name, Spot spot, float gap = 12, Insets padding = Insets::All(8));
ScrollParts ScrollGrid(Node parent, std::string name, Spot spot, Vec2 cell, int columns, float gap = 16);
/// Items from the left, scrolled sideways.
ScrollParts ScrollStrip(Node parent, std::string name, Spot spot, float gap = 16);
/// Content of a fixed length along the scrolled axis, in which you place things yourself.
ScrollParts ScrollArea(Node parent, std::string name, Spot spot, Engine::ScrollView::Axes axes, float length);

}  // namespace Pelmar::Kit
