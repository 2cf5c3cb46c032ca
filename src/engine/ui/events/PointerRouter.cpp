/*
 * Carries each finger from landing to lifting as a Press, and turns its progress into notices for
 * handlers. Route first advances the known presses through Move and End, then opens new ones
 * through Begin, so a fresh press is moved in a later call at the earliest. Handlers are found by
 * a raycast and a climb through the parents. Release empties a press's list of handlers, which is
 * what keeps downs and ups paired.
 */
#include "engine/ui/events/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Tree.h"
#include "engine/ui/UiSystem.h"

namespace Pelmar::Engine {
namespace {

GameObject* ObjectAt(UiSystem& ui, Vec2 point) {
  Graphic* hit = ui.Collect().Raycast(point);
  return hit ? &hit->Object() : nullptr;
}

bool TakesPresses(const PointerHandler& handler) { return handler.TakesPresses(); }

// Climbs from the hit object to the root and stops at the first object with a willing handler.
// Among several on one object the first visited wins. A null `hit` gives null.
PointerHandler* Nearest(GameObject* hit, auto takes) {
  PointerHandler* found = nullptr;
  for (GameObject* object = hit; object && !found; object = object->Parent()) {
    Tree::ForEachEnabled<PointerHandler>(*object, [&](PointerHandler& handler) {
      if (!found && takes(handler)) found = &handler;
    });
  }
  return found;
}

PointerHandler* DragHandlerFor(GameObject* hit, Vec2 movement) {
  return Nearest(hit, [movement](const PointerHandler& handler) { return handler.TakesDrag(movement); });
}

/// An earlier handler may have switched this one off.
void Tell(const Ref<PointerHandler>& handler, void (PointerHandler::*notice)(const Touch&), const Touch& touch) {
  if (handler && handler->IsActiveAndEnabled()) Guarded([&] { ((*handler).*notice)(touch); });
}

}  // namespace

PointerHandler* PointerRouter::PressHandlerFor(GameObject& object) { return Nearest(&object, TakesPresses); }

void PointerRouter::Route(const Input& input, UiSystem& ui) {
  for (Press& press : presses) {
    const Touch* touch = input.FindTouch(press.touch.finger);
    // A press that is over takes no further updates, so a new touch with the same finger number
    // can't revive it.
    if (touch && !press.touch.IsOver()) press.touch = *touch;
    // A finger that vanished, or was lifted during a lock, counts as cancelled and so can't click.
    // Its press waits here until the lock is gone, and End then sends the up.
    if (!touch || (press.touch.IsOver() && ui.IsLocked())) press.touch.phase = TouchPhase::Cancelled;
    if (ui.IsLocked()) continue;
    if (press.touch.phase != TouchPhase::Cancelled) Move(press);
    if (press.touch.IsOver()) End(press, ui);
  }
  // Presses that still owe an up or an end of drag stay in the list, as happens during a lock.
  std::erase_if(presses,
                [](const Press& press) { return press.touch.IsOver() && press.pressed.empty() && !press.dragged; });

  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began && !ui.IsLocked()) Begin(touch, ui);
  }
  if (input.Wheel() != Vec2(0) && !ui.IsLocked()) {
    auto* handler =
        Nearest(ObjectAt(ui, input.WheelPosition()), [](const PointerHandler& h) { return h.TakesWheel(); });
    if (handler) handler->OnWheel(input.Wheel());
  }
}

void PointerRouter::Begin(const Touch& touch, UiSystem& ui) {
  GameObject* hit = ObjectAt(ui, touch.position);
  if (!hit) return;
  Press press{.touch = touch, .hit = hit};
  if (PointerHandler* nearest = PressHandlerFor(*hit)) {
    // A second finger on the same control would click it twice.
    for (const Press& other : presses) {
      // The list starts with the nearest handler, so comparing the front is enough. The second
      // finger gets no press at all and can't drag either.
      if (!other.pressed.empty() && other.pressed.front().Get() == nearest) return;
    }
    Tree::ForEachEnabled<PointerHandler>(nearest->Object(), [&](PointerHandler& handler) {
      if (handler.TakesPresses()) press.pressed.emplace_back(&handler);
    });
  }
  if (PointerHandler* draggable = DragHandlerFor(hit, {})) draggable->OnTouched();
  for (const auto& handler : press.pressed) Tell(handler, &PointerHandler::OnPointerDown, touch);
  presses.push_back(std::move(press));
}

void PointerRouter::Move(Press& press) {
  const Vec2 movement = press.touch.position - press.touch.startPosition;
  // A movement of (10, 10) is about 14.1 long and passes the threshold of 14. `hasMoved` makes
  // this a single decision: a press that finds no drag handler now doesn't look again.
  if (!press.hasMoved && glm::length(movement) >= kDragThreshold) {
    press.hasMoved = true;
    PointerHandler* handler = DragHandlerFor(press.hit.Get(), movement);
    // If none wants this particular movement, one that takes drags in general will do.
    if (!handler) handler = DragHandlerFor(press.hit.Get(), {});
    if (!handler) return;
    // Another finger already drags this handler. This one gives up its press and with it the
    // click.
    if (std::ranges::any_of(presses, [handler](const Press& other) { return other.dragged.Get() == handler; })) {
      return Release(press);
    }
    press.dragged = handler;
    // The emptied list also rules out a click at the end. A drag handler that takes presses itself
    // leaves the press standing, so a click may still follow.
    if (!handler->TakesPresses()) Release(press);
    Tell(press.dragged, &PointerHandler::OnBeginDrag, press.touch);
  }
  Tell(press.dragged, &PointerHandler::OnDrag, press.touch);
}

void PointerRouter::End(Press& press, UiSystem& ui) {
  // Copied because Release empties the list before the clicks go out.
  const auto pressed = press.pressed;
  // Decided before the ups are sent, since a handler could change what lies under the finger.
  const bool clicks = press.touch.phase == TouchPhase::Ended && !pressed.empty() && pressed.front() &&
                      Nearest(ObjectAt(ui, press.touch.position), TakesPresses) == pressed.front().Get();
  Release(press);
  if (clicks) {
    for (const auto& handler : pressed) Tell(handler, &PointerHandler::OnClick, press.touch);
  }
  Tell(std::exchange(press.dragged, {}), &PointerHandler::OnEndDrag, press.touch);
}

void PointerRouter::Release(Press& press) {
  // Emptied before anyone is told, so a later Release of the same press sends no second up.
  for (const auto& handler : std::exchange(press.pressed, {})) Tell(handler, &PointerHandler::OnPointerUp, press.touch);
}

}  // namespace Pelmar::Engine
