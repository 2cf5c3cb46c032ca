/*
 * Queues input events as they come and applies them in the Input phase, once a frame. Run first
 * clears what belonged to the last frame, then applies events in order until one has to wait, and
 * finally updates velocities and axes. Each touch thus passes through its phases in separate
 * frames, however quickly the events arrived.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/input/Screen.h"

namespace Pelmar::Engine {
namespace {

/// How fast an axis follows its keys, per second.
constexpr float kAxisSpeed = 4;
/// The time over which a touch's velocity is smoothed.
constexpr float kVelocityMemory = 0.04f;

// Queued places count y from the top, screen points from the bottom: on a 540x960 screen, (0.5,
// 0.25) becomes (270, 720).
Vec2 ToScreenPoint(Vec2 place) { return Vec2(place.x, 1 - place.y) * Screen::Size(); }

}  // namespace

void Input::QueueTouchDown(int finger, Vec2 place) { queue.push_back({Event::Kind::Down, finger, place}); }

void Input::QueueTouchMove(int finger, Vec2 place) { queue.push_back({Event::Kind::Move, finger, place}); }

void Input::QueueTouchUp(int finger, Vec2 place) { queue.push_back({Event::Kind::Up, finger, place}); }

void Input::QueueCancel() { queue.push_back({Event::Kind::Cancel}); }

void Input::QueueWheel(Vec2 place, Vec2 notches) { queue.push_back({Event::Kind::Wheel, 0, place, notches}); }

void Input::QueueKey(Key key, bool down) {
  queue.push_back({.kind = down ? Event::Kind::KeyDown : Event::Kind::KeyUp, .key = key});
}

void Input::QueueText(std::string utf8) { queue.push_back({.kind = Event::Kind::Text, .text = std::move(utf8)}); }

const Touch* Input::FindTouch(int finger) const {
  const auto found = std::ranges::find(touches, finger, &Touch::finger);
  return found == touches.end() ? nullptr : &*found;
}

// An event that Apply refuses stays at the front and holds back all behind it, which keeps their
// order. A tap that comes whole within one frame shows as Began now and Ended in the next.
void Input::Run(Phase phase) {
  if (phase != Phase::Input) return;
  ForgetLastFrame();
  while (!queue.empty() && Apply(queue.front())) queue.pop_front();

  const float seconds = Time::Delta(Clock::Real);
  for (Touch& touch : touches) {
    // Counts a touch once, as the next frame removes it.
    endedTouchCount += touch.IsOver();
    // A finger is often lifted a frame after its last move; that is no halt.
    if (seconds <= 0 || (touch.IsOver() && touch.delta == Vec2(0))) continue;
    // The exponential makes the smoothing independent of the frame rate. At 1/60 s the old
    // velocity keeps about 66% and the new movement gets 34%.
    touch.velocity = glm::mix(touch.delta / seconds, touch.velocity, std::exp(-seconds / kVelocityMemory));
  }
  EaseAxes();
}

void Input::ForgetLastFrame() {
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
  wheel = {};
  pressed.reset();
  typing.clear();
}

bool Input::Apply(const Event& event) {
  const auto key = static_cast<std::size_t>(event.key);
  switch (event.kind) {
    case Event::Kind::Down:
    case Event::Kind::Move:
    case Event::Kind::Up: return ApplyTouch(event);
    case Event::Kind::Cancel:
      for (Touch& touch : touches) {
        if (!touch.IsOver()) touch.phase = TouchPhase::Cancelled;
      }
      // Keys let go in the background may never report it, so none stays held.
      held.reset();
      break;
    case Event::Kind::Wheel:
      wheel += event.notches;
      wheelPosition = ToScreenPoint(event.place);
      break;
    case Event::Kind::KeyDown:
      // A repeat types again but doesn't count as a new press.
      if (!held[key]) pressed.set(key);
      held.set(key);
      typing.emplace_back(event.key);
      break;
    case Event::Kind::KeyUp: held.reset(key); break;
    case Event::Kind::Text: typing.emplace_back(event.text); break;
  }
  return true;
}

bool Input::ApplyTouch(const Event& event) {
  const Vec2 point = ToScreenPoint(event.place);
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  if (touch == touches.end()) {
    // A move or lift without a touch, as after a press on the bars, is used up without effect.
    if (event.kind == Event::Kind::Down) touches.push_back({event.finger, TouchPhase::Began, point, point});
    return true;
  }
  // A new touch must be seen as Began for a whole frame, and an ended one must be removed before
  // its finger can start another.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (event.kind == Event::Kind::Down) {  // its lifting was lost
    touch->phase = TouchPhase::Cancelled;
    // The Down stays queued and starts a new touch once the cancelled one is gone.
    return false;
  }
  // Several moves in one frame add up.
  touch->delta += point - std::exchange(touch->position, point);
  touch->phase = event.kind == Event::Kind::Up ? TouchPhase::Ended : TouchPhase::Moved;
  return true;
}

void Input::EaseAxes() {
  // Opposite keys held together cancel out to 0.
  const auto either = [this](Key first, Key second) { return IsHeld(first) || IsHeld(second) ? 1.0f : 0.0f; };
  const Vec2 wanted(either(Key::Right, Key::D) - either(Key::Left, Key::A),
                    either(Key::Up, Key::W) - either(Key::Down, Key::S));
  const float step = kAxisSpeed * Time::Delta(Clock::Real);
  for (const int axis : {0, 1}) {
    // Turning round starts from 0 at once instead of easing back first. From there the full 1
    // takes a quarter of a second.
    if (axes[axis] * wanted[axis] < 0) axes[axis] = 0;
    axes[axis] += std::clamp(wanted[axis] - axes[axis], -step, step);
  }
}

}  // namespace Pelmar::Engine
