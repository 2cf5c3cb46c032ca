/*
 * Drives nested coroutines with a stack whose top is the one running. An awaited Routine is
 * pushed, and its caller goes on once it is popped; an awaited Wait becomes a World::Every hook
 * that polls in its phase and then resumes the stack. All of it hangs on one Subscription, whose
 * end unwinds the stack.
 */
#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Pelmar::Engine {
namespace {

Wait For(double seconds, Clock clock) {
  // Without the frame check, a wait of 0 begun in Update would be over in the same frame's
  // Routines phase.
  return Until([clock, due = Time::Now(clock) + seconds, frame = Time::Frame()] {
    return Time::Frame() > frame && Time::Reached(due, clock);
  });
}

}  // namespace

Wait Seconds(double seconds) { return For(seconds, Clock::Game); }

Wait RealSeconds(double seconds) { return For(seconds, Clock::Real); }

Wait NextFrame() { return For(0, Clock::Real); }

Wait EndOfFrame() { return {Phase::EndOfFrame, nullptr}; }

Wait NextFixedUpdate() { return {Phase::Physics, nullptr}; }

Wait Until(std::function<bool()> condition) { return {Phase::Routines, std::move(condition)}; }

class Routine::Runner : public std::enable_shared_from_this<Runner> {
 public:
  Runner(Routine routine, Subscription lifetime) : life(std::move(lifetime)) { stack.push_back(std::move(routine)); }

  void Resume() {
    running = true;
    while (life && Advance()) {
    }
    running = false;
    // If the routine ended its own life while running, the cleanup had to leave the stack alone,
    // since only a suspended coroutine may be destroyed. It is cleared here instead.
    if (!life) Unwind();
  }

  /// A routine that stops itself keeps its locals until it next waits.
  void Unwind() {
    while (!running && !stack.empty()) stack.pop_back();
  }

 private:
  /// False once the routine waits.
  bool Advance() {
    const Handle top = stack.back().handle;
    top.resume();
    promise_type& promise = top.promise();
    if (promise.inner) {
      stack.push_back(Routine(std::exchange(promise.inner, {})));
    } else if (promise.error) {
      // The error isn't rethrown into the outer routine; the whole stack ends with it.
      Log::Exception(promise.error);
      life.Dispose();
    } else if (top.done()) {
      stack.pop_back();
      if (stack.empty()) life.Dispose();
    } else {
      Await(std::move(promise.wait));
      return false;
    }
    return true;
  }

  void Await(Wait wait) {
    // The hook belongs to `life`, so ending the routine also stops the polling.
    waiting = World::Every(wait.phase, life, [self = shared_from_this(), isOver = std::move(wait.isOver)] {
      try {
        if (isOver && !isOver()) return;
      } catch (...) {
        self->life.Dispose();
        throw;
      }
      // Must come before Resume, which may store the next wait in `waiting`. The world keeps an
      // ended hook until its phase is tidied, so this closure outlives the call.
      self->waiting.Dispose();
      self->Resume();
    });
  }

  std::vector<Routine> stack;
  Subscription life;
  Subscription waiting;
  bool running = false;
};

Subscription Routine::Start(const Owner& owner) && {
  const Subscription life = Subscription::Within(owner);
  const auto runner = std::make_shared<Runner>(std::move(*this), life);
  // With an ended owner this runs at once and destroys the coroutine before its first step; Resume
  // then does nothing.
  life.OnEnd([runner] { runner->Unwind(); });
  runner->Resume();
  return life;
}

}  // namespace Pelmar::Engine
