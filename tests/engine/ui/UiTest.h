/*
 * Gives UI tests a canvas, an event system and a single simulated finger. The helpers queue
 * touches and run frames, and the finger's last place is kept between calls, so a drag or release
 * carries on from the press before it.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {

/// One canvas and one finger. Positions are screen points.
class UiTest : public WorldTest {
 protected:
  UiTest() { root.Add<Canvas>(); }

  /// `position` is the centre's, from the parent's bottom left.
  static GameObject& Node(GameObject& parent, Vec2 position, Vec2 size, std::string name = {}) {
    GameObject& object = parent.AddChild(std::move(name));
    RectTransform::Of(object).Place(Anchor::kBottomLeft, position, size);
    return object;
  }
  /// Counts its clicks in `clicks`.
  Button& AddButton(GameObject& parent, Vec2 position, const std::string& name) {
    // Siblings added later lie in front. The name also serves as the label and as the text that a
    // click adds.
    GameObject& object = Node(parent, position, {200, 100}, name);
    object.Add<UiImage>();
    Node(object, {100, 50}, {200, 100}).Add<Label>(name);
    Button& button = object.Add<Button>();
    // The name is captured by value, as the subscription outlives this call.
    button.Clicked().Subscribe(bag, [this, name] { clicks += name; });
    return button;
  }

  // Input wants fractions with y downwards: a point a quarter of the way up becomes 0.75.
  static Vec2 Place(Vec2 point) { return {point.x / Screen::Size().x, 1 - point.y / Screen::Size().y}; }
  void Press(Vec2 point) {
    input.QueueTouchDown(0, Place(finger = point));
    Frames();
  }
  void DragTo(Vec2 point, int frames = 10) {
    // Even steps, one a frame, so that controls see a movement with a speed rather than a jump.
    const Vec2 step = (point - finger) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
      input.QueueTouchMove(0, Place(finger += step));
      Frames();
    }
  }
  void Release() {
    input.QueueTouchUp(0, Place(finger));
    Frames();
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

  Input& input = World::Get<Input>();
  EventSystem& events = GameObject::Create().Add<EventSystem>();
  GameObject& root = GameObject::Create("Canvas");
  Vec2 finger;
  std::string clicks;
};

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

}  // namespace Pelmar::Engine
