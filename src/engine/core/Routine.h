#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Owner.h"
#include "engine/core/System.h"

namespace Pelmar::Engine {

/// What a routine can `co_await`: it goes on in the first later run of `phase` in which `isOver` holds.
struct Wait {
  Phase phase = Phase::Routines;
  std::function<bool()> isOver;
};

Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
Wait NextFrame();
Wait EndOfFrame();
/// Until the next physics step has been simulated.
Wait NextFixedUpdate();
Wait Until(std::function<bool()> condition);

/// A coroutine that waits for frames and seconds, or for another Routine. It does nothing until it is started.
/// Write routines as member functions with parameters by value: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    std::suspend_always await_transform(Routine next) {
      inner = std::exchange(next.handle, {});
      return {};
    }

    Wait wait;
    Handle inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  /// Runs up to the first wait at once. An exception is logged and ends the routine with those that wait for it.
  Subscription Start(const Owner& owner) &&;

 private:
  class Runner;

  explicit Routine(Handle coroutine) : handle(coroutine) {}

  Handle handle;
};

}  // namespace Pelmar::Engine
