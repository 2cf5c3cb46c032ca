#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace Pelmar::Engine {

/// Fingers, wheel and keyboard. The host queues what happens; the frame's input phase applies it, and the rest of the
/// frame reads one steady state. The mouse is a finger.
class Input : public System {
 public:
  enum class Axis { Horizontal, Vertical };

  // For the host. A `place` is in fractions of the game's screen from its top left, and may lie outside 0..1.
  void QueueTouchDown(int finger, Vec2 place);
  void QueueTouchMove(int finger, Vec2 place);
  void QueueTouchUp(int finger, Vec2 place);
  /// Cancels every touch and releases every key: the window has lost the focus.
  void QueueCancel();
  /// `notches` is positive to the right and away from the player.
  void QueueWheel(Vec2 place, Vec2 notches);
  /// Repeats of a held key are queued as further downs.
  void QueueKey(Key key, bool down);
  void QueueText(std::string utf8);
  /// False until everything queued has been applied. A touch changes its phase once a frame, so a tap takes two.
  bool IsIdle() const { return queue.empty(); }

  /// Oldest first, with those that ended in this frame.
  const std::vector<Touch>& Touches() const { return touches; }
  const Touch* FindTouch(int finger) const;
  /// How many touches have ended so far. Physics steps compare this: not every frame has a step to see the phase.
  int EndedTouchCount() const { return endedTouchCount; }

  /// This frame's notches, and where the pointer was, in interface units.
  Vec2 Wheel() const { return wheel; }
  Vec2 WheelPosition() const { return wheelPosition; }

  bool IsHeld(Key key) const { return held[static_cast<std::size_t>(key)]; }
  /// Whether it went down in this frame.
  bool WasPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }
  /// -1 to 1, eased, from the arrow keys and W, A, S, D.
  float GetAxis(Axis axis) const { return axes[static_cast<int>(axis)]; }
  /// This frame's typing in order: text, and keys with their repeats.
  const std::vector<std::variant<std::string, Key>>& Typing() const { return typing; }

  void Run(Phase phase) override;

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Cancel, Wheel, KeyDown, KeyUp, Text } kind;
    int finger = 0;
    Vec2 place;
    Vec2 notches;
    Key key = Key::Unknown;
    std::string text;
  };
  using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

  void ForgetLastFrame();
  /// False when the event has to wait for the next frame.
  bool Apply(const Event& event);
  bool ApplyTouch(const Event& event);
  void EaseAxes();

  std::deque<Event> queue;
  std::vector<Touch> touches;
  int endedTouchCount = 0;
  Vec2 wheel;
  Vec2 wheelPosition;
  Keys held;
  Keys pressed;
  Vec2 axes;
  std::vector<std::variant<std::string, Key>> typing;
};

}  // namespace Pelmar::Engine
