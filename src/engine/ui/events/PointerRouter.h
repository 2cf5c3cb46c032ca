#pragma once

#include <vector>

#include "engine/ui/events/PointerHandler.h"

namespace Pelmar::Engine {

class Graphic;
class Input;
class UiSystem;

/// Turns touches into the calls of PointerHandler.
class PointerRouter {
 public:
  /// A finger that has moved this far drags.
  static constexpr float kDragThreshold = 14;

  /// The first handler that would get a press on a graphic of `object`; null if there is none.
  static PointerHandler* PressHandlerFor(GameObject& object);

  void Route(const Input& input, UiSystem& ui);

 private:
  struct Press {
    Touch touch;
    Ref<GameObject> hit;
    std::vector<Ref<PointerHandler>> pressed;
    Ref<PointerHandler> dragged;
    bool hasMoved = false;
  };

  void Begin(const Touch& touch, UiSystem& ui);
  void Move(Press& press);
  void End(Press& press, UiSystem& ui);
  static void Release(Press& press);

  std::vector<Press> presses;
};

}  // namespace Pelmar::Engine
