#pragma once

#include <string>
#include <vector>

#include "engine/ui/DisplayList.h"

namespace Pelmar::Engine {

/// The interface as a player finds it now, for tools and tests. Rectangles and points are fractions of the screen from
/// its top left, as Input's queue takes them. Don't keep one across frames.
class Inspector {
 public:
  struct Text {
    /// Without markup.
    std::string text;
    Rect rect;
    /// It doesn't fit its label.
    bool overflows = false;
  };
  struct Target {
    std::string name;
    Rect rect;
  };
  /// Where to tap, or else why not.
  struct Aim {
    std::optional<Vec2> point;
    std::string error;
  };

  Inspector();

  /// From back to front; not those that are faded out, masked off or behind something opaque.
  std::vector<Text> Texts() const;
  /// What would answer a tap on its centre; none while the interface is locked.
  std::vector<Target> Targets() const;
  /// A text that equals `text` is preferred to one that contains it, and a nearer one to a farther.
  Aim AimAtText(std::string_view text) const;
  Aim AimAtObject(std::string_view name) const;

 private:
  struct Shown {
    GameObject* object = nullptr;
    Text text;
  };

  /// Rectangles are screen points here.
  std::vector<Shown> ShownTexts() const;
  /// Empty if a tap on `point` would count as one on `object`.
  std::string Obstacle(GameObject& object, Vec2 point) const;
  Aim AimAtFirst(std::span<const Shown> candidates, std::string_view wanted) const;
  Rect ToFractions(const Rect& rect) const;

  DisplayList list;
};

}  // namespace Pelmar::Engine
