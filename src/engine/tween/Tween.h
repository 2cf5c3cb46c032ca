#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace Pelmar::Engine {

struct Curve;
namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };

/// A change over time. It plays from the next tween phase, linearly and on game time unless told otherwise, and ends
/// with its owner. A cheap handle: an empty or finished one ignores every call. Tweens.h has the common ones.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  /// `apply` gets the eased progress; `begin` runs just before it first does.
  static Tween Progress(const Owner& owner, float seconds, std::function<void(float)> apply, Action begin = {});
  /// For floats, vectors, colours and rotations.
  template <class T, class Setter>
  static Tween Value(const Owner& owner, T from, std::type_identity_t<T> to, float seconds, Setter set) {
    static_assert(!std::is_integral_v<T>, "tween a float and round it");
    return Progress(owner, seconds, [=](float t) mutable { set(Math::LerpUnclamped(from, to, t)); });
  }
  /// From what `get` gives when the tween begins, after its delay or at its place in a sequence.
  template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
  static Tween To(const Owner& owner, Getter get, Setter set, const std::type_identity_t<T>& to, float seconds) {
    const auto from = std::make_shared<T>();
    return Progress(
        owner, seconds, [=](float t) mutable { set(Math::LerpUnclamped(*from, to, t)); }, [=] { *from = get(); });
  }
  static Tween DelayedCall(const Owner& owner, float seconds, Action action);

  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  /// `count` passes in all; a yo-yo's way back counts as one.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetClock(Clock clock) const;
  Tween SetId(std::string id) const;
  /// It also ends with this owner.
  Tween OwnedBy(const Owner& owner) const;
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  /// Not when it is killed. Several may be given.
  Tween OnComplete(Action action) const;

  /// Stops it where it is.
  void Kill() const;
  /// Jumps to the end and runs the callbacks on the way, in constant time. An endless tween is killed.
  void Complete() const;
  /// Neither finished nor killed.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  /// With its delay and loops.
  double Duration() const;

  static void KillAll(const std::string& id, bool complete = false);
  /// How many are playing, for leak checks.
  static int LiveCount();

 protected:
  friend class Sequence;
  explicit Tween(const Owner& owner);

  std::shared_ptr<Detail::TweenState> state;
};

/// Tweens and callbacks on one timeline. A tween that is added stops playing by itself.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Owner& owner) : Tween(owner) {}

  /// After everything so far.
  Sequence Append(const Tween& tween) const;
  /// Together with the last thing appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float seconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float seconds, Action action) const;

 private:
  Sequence Place(double at, const Tween& tween) const;
};

}  // namespace Pelmar::Engine
