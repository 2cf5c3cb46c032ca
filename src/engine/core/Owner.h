#pragma once

#include <functional>
#include <memory>

namespace Pelmar::Engine {

using Action = std::function<void()>;

namespace Detail {
struct Lifetime;
}

/// A stretch of time that subscriptions, tweens, timers and routines belong to, and end with. It comes from a
/// component (`UntilDisabled()`, `UntilDestroyed()`) or a Bag. Copies stand for the same stretch.
class Owner {
 public:
  bool Ended() const;
  /// Runs `cleanup` when this ends, or at once if it has.
  void OnEnd(Action cleanup) const;

 protected:
  explicit Owner(std::shared_ptr<Detail::Lifetime> stretch) : lifetime(std::move(stretch)) {}
  void End() const;

 private:
  friend class Bag;
  friend class Subscription;

  std::shared_ptr<Detail::Lifetime> lifetime;
};

/// A part of an owner's time that can be ended early. Dropping the handle ends nothing.
class Subscription : public Owner {
 public:
  /// Stands for nothing, and has ended.
  Subscription() : Owner(nullptr) {}
  static Subscription Within(const Owner& owner);

  /// Safe at any time, also twice and from inside the subscription's own callback.
  void Dispose() const { End(); }
  /// Gives it a second owner.
  void EndWith(const Owner& other) const;
  /// Whether it is still running.
  explicit operator bool() const { return !Ended(); }

  /// How many are running, for leak checks.
  static int LiveCount();
};

/// An owner to keep as a member: what it holds ends when it is cleared, disposed or destroyed.
class Bag {
 public:
  Bag() = default;
  Bag(const Bag&) = delete;
  Bag& operator=(const Bag&) = delete;
  ~Bag() { Dispose(); }

  operator Owner();
  void Add(Action cleanup) { Owner(*this).OnEnd(std::move(cleanup)); }
  void Add(const Subscription& subscription) { subscription.EndWith(*this); }
  /// Ends what it holds and stays usable.
  void Clear();
  /// Ends what it holds, and at once whatever is added later.
  void Dispose();

 private:
  std::shared_ptr<Detail::Lifetime> current;
  bool disposed = false;
};

}  // namespace Pelmar::Engine
