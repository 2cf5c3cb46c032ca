#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

class Canvas;
class Graphic;

/// Every graphic that is switched on, from back to front, with what it inherits. Good until the tree changes.
class DisplayList {
 public:
  /// Layer, sort order, and place in the walk of the trees.
  using Depth = std::tuple<CanvasLayer, int, std::size_t>;

  struct Entry {
    Graphic* graphic = nullptr;
    Inherited state;
    Placement placement;
    Rect box;
    Depth depth;

    /// The point in the graphic's space, if it is inside both its rectangle and its masks.
    std::optional<Vec2> Locate(Vec2 screenPoint) const;
  };

  DisplayList(std::span<Canvas* const> roots, Vec2 screenSize);

  std::span<const Entry> Entries() const { return entries; }
  /// The foremost graphic that takes a touch there; null if none does.
  Graphic* Raycast(Vec2 screenPoint) const;
  /// The foremost entry that hides the whole screen.
  std::optional<std::size_t> Backdrop() const;
  /// Whether something opaque lies in front of the entry there.
  bool IsCovered(std::size_t index, Vec2 screenPoint) const;
  /// Whether the graphic lies behind the object, which needs no graphic of its own.
  bool IsBehind(Graphic& graphic, const GameObject& object) const;

 private:
  void Add(GameObject& object, Inherited state);

  Rect screen;
  std::size_t step = 0;
  std::vector<Entry> entries;
  std::vector<std::pair<const GameObject*, Depth>> depths;
};

}  // namespace Pelmar::Engine
