/*
 * Builds the stream operators on sources whose values travel as untyped pointers. An operator
 * wraps its source in a new one; on subscription, `Forward` links the two and replaces only the
 * handlers that the operator cares about. State made inside the body given to `Create` belongs to
 * one subscription, while `Share` keeps its hub outside so that all subscribers use it. An
 * operator that holds a value beyond the call must box it first.
 */
#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/rx/Source.h"

namespace Pelmar::Engine::Detail {
namespace {

/// Subscribes on behalf of `sink`; whatever has no handler here is passed on as it is.
void Forward(const SourcePtr& source, const SinkPtr& sink, ValueHandler onValue = {}, Action onCompleted = {},
             ErrorHandler onError = {}) {
  if (!onValue) onValue = [sink](const void* value) { sink->Next(value); };
  if (!onCompleted) onCompleted = [sink] { sink->Complete(); };
  if (!onError) onError = [sink](const std::exception_ptr& error) { sink->Fail(error); };
  // The sink's life owns the subscription, so each link lasts no longer than its subscriber.
  Listen(source, sink->Life(), std::move(onValue), std::move(onError), std::move(onCompleted));
}

// Turns an exception from `body` into a failure of the stream, so it doesn't travel up into
// whoever sent the value.
template <class Body>
void FailOnThrow(const SinkPtr& sink, const Body& body) {
  try {
    body();
  } catch (...) {
    sink->Fail(std::current_exception());
  }
}

// The handlers share one count, and the one that brings it to zero completes the sink.
Action CompleteAfterAll(const SinkPtr& sink, const std::shared_ptr<std::size_t>& running) {
  return [sink, running] {
    if (--*running == 0) sink->Complete();
  };
}

/// The values that one subscriber of `Combine` is holding.
struct Combination {
  void Add(std::size_t index, Boxed value) {
    // For `Latest` a queue holds at most one value, the newest; by position, values wait here for
    // their partners.
    if (pairing == Pairing::Latest) queues[index].clear();
    queues[index].push_back(std::move(value));
    Emit();
    CompleteIfSpent();
  }

  void End(std::size_t index) {
    ended[index] = true;
    if (std::find(ended.begin(), ended.end(), false) != ended.end()) return CompleteIfSpent();
    sink->Complete();
  }

  void Emit() {
    // No row goes out until each source has a value.
    if (std::any_of(queues.begin(), queues.end(), [](const auto& queue) { return queue.empty(); })) return;
    std::vector<Boxed> row;
    for (auto& queue : queues) {
      // Copied, not moved: `Latest` needs the same value again for the next row.
      row.push_back(queue.front());
      if (pairing == Pairing::ByPosition) queue.pop_front();
    }
    // The receiver gets a pointer to the vector of boxes, which is gone after the call.
    sink->Next(&row);
  }

  // By position, an ended source with an empty queue can fill no further row. If A sends 1 and 2
  // and ends while B has sent one value, 2 still waits; B's second value uses it up and completes
  // the sink.
  void CompleteIfSpent() {
    for (std::size_t i = 0; pairing == Pairing::ByPosition && i < queues.size(); ++i) {
      if (ended[i] && queues[i].empty()) return sink->Complete();
    }
  }

  SinkPtr sink;
  Pairing pairing;
  std::vector<std::deque<Boxed>> queues;
  std::vector<bool> ended;
};

/// Runs `action` once, in the first later run of `phase` at which the time and the frames have passed.
Subscription Later(const Owner& owner, Phase phase, double seconds, int frames, Clock clock, Action action) {
  const Subscription once = Subscription::Within(owner);
  World::Every(phase, once,
               [=, action = std::move(action), due = Time::Now(clock) + seconds, frame = Time::Frame() + frames] {
                 if (Time::Frame() < frame || !Time::Reached(due, clock)) return;
                 // Comes first, so the action can't be started a second time.
                 once.Dispose();
                 action();
               });
  return once;
}

}  // namespace

SourcePtr Transform(SourcePtr source, std::function<void(const void*, Sink&)> step) {
  return Create([source = std::move(source), step = std::move(step)](const SinkPtr& sink) {
    // Each subscription copies `step`, so a counter kept inside it, as in `Take`, starts afresh
    // for each subscriber.
    Forward(source, sink, [sink, step](const void* value) { FailOnThrow(sink, [&] { step(value, *sink); }); });
  });
}

SourcePtr Just(Boxed value) {
  return Create([value = std::move(value)](const SinkPtr& sink) {
    // A null box sends no value and only completes, which `Take` and `Merge` use as the empty
    // stream.
    if (value) sink->Next(value.get());
    sink->Complete();
  });
}

SourcePtr Failing(std::exception_ptr error) {
  return Create([error = std::move(error)](const SinkPtr& sink) { sink->Fail(error); });
}

SourcePtr Take(SourcePtr source, int count) {
  if (count <= 0) return Just(nullptr);
  return Transform(std::move(source), [left = count](const void* value, Sink& sink) mutable {
    if (left == 0) return;
    // Counted before the value is sent, so a further value arriving from inside `Next` meets the
    // right count.
    const bool last = --left == 0;
    sink.Next(value);
    if (last) sink.Complete();
  });
}

SourcePtr Skip(SourcePtr source, int count) {
  return Transform(std::move(source), [left = count](const void* value, Sink& sink) mutable {
    // With a count of 2, the first two values only lower the counter and the third goes through.
    if (left <= 0) return sink.Next(value);
    --left;
  });
}

SourcePtr TakeUntil(SourcePtr source, SourcePtr stop) {
  return Create([source = std::move(source), stop = std::move(stop)](const SinkPtr& sink) {
    // Listened to first, so a stop that fires on subscription comes before any value of the
    // source. A stop that merely completes changes nothing, but its failure is passed on.
    Forward(stop, sink, [sink](const void*) { sink->Complete(); }, [] {});
    Forward(source, sink);
  });
}

SourcePtr Merge(std::vector<SourcePtr> sources) {
  // With no sources nothing would ever bring the count to zero, and the stream would stay open.
  if (sources.empty()) return Just(nullptr);
  return Create([sources = std::move(sources)](const SinkPtr& sink) {
    // Starts at the full number, so a source that completes during its own subscription can't end
    // the others.
    const auto running = std::make_shared<std::size_t>(sources.size());
    for (const SourcePtr& source : sources) Forward(source, sink, {}, CompleteAfterAll(sink, running));
  });
}

SourcePtr Concat(SourcePtr first, SourcePtr second) {
  return Create([first = std::move(first), second = std::move(second)](const SinkPtr& sink) {
    // The second source is not subscribed to until the first completes; if the first fails, it
    // never is.
    Forward(first, sink, {}, [=] { Forward(second, sink); });
  });
}

SourcePtr MergeMap(SourcePtr source, std::function<SourcePtr(const void*)> project) {
  return Create([source = std::move(source), project = std::move(project)](const SinkPtr& sink) {
    // The 1 stands for the outer source. Two values raise it to 3, and only when the outer and
    // both inner streams have ended does it reach 0.
    const auto running = std::make_shared<std::size_t>(1);
    const auto follow = [=](const void* value) {
      // Raised before subscribing, because the inner stream may complete within `Forward`.
      ++*running;
      FailOnThrow(sink, [&] { Forward(project(value), sink, {}, CompleteAfterAll(sink, running)); });
    };
    Forward(source, sink, follow, CompleteAfterAll(sink, running));
  });
}

SourcePtr Catch(SourcePtr source, std::function<SourcePtr(const std::exception_ptr&)> replacement) {
  return Create([source = std::move(source), replacement = std::move(replacement)](const SinkPtr& sink) {
    // The replacement is forwarded with no error handler of its own, so its failure goes straight
    // to the subscriber.
    Forward(source, sink, {}, {},
            [=](const std::exception_ptr& error) { FailOnThrow(sink, [&] { Forward(replacement(error), sink); }); });
  });
}

SourcePtr Tap(SourcePtr source, ErrorHandler onError, Action onCompleted) {
  return Create([source = std::move(source), onError = std::move(onError),
                 onCompleted = std::move(onCompleted)](const SinkPtr& sink) {
    const auto complete = [=] {
      if (onCompleted) FailOnThrow(sink, onCompleted);
      sink->Complete();
    };
    Forward(source, sink, {}, complete, [=](const std::exception_ptr& error) {
      if (onError) Guarded([&] { onError(error); });
      sink->Fail(error);
    });
  });
}

SourcePtr Finally(SourcePtr source, Action action) {
  return Create([source = std::move(source), action = std::move(action)](const SinkPtr& sink) {
    // Registered before subscribing, so it is in place even if the source ends at once.
    sink->Life().OnEnd(action);
    Forward(source, sink);
  });
}

SourcePtr Share(SourcePtr source) {
  const auto hub = std::make_shared<Hub>();
  return Create([hub, source](const SinkPtr& sink) mutable {
    // Attached before the source is listened to, so the first subscriber also gets values sent
    // during subscription.
    hub->Attach(sink);
    // The first subscriber takes the source and leaves null behind, so it is listened to once. The
    // subscription lasts until the world quits, not for the first subscriber's life, so the others
    // keep their values when that one leaves.
    if (const SourcePtr first = std::exchange(source, nullptr)) {
      Listen(
          first, World::UntilQuit(), [hub](const void* value) { hub->Next(value); },
          [hub](const std::exception_ptr& error) { hub->Fail(error); }, [hub] { hub->Complete(); });
    }
  });
}

SourcePtr Combine(std::vector<SourcePtr> sources, std::vector<Boxer> boxers, Pairing pairing) {
  return Create([sources = std::move(sources), boxers = std::move(boxers), pairing](const SinkPtr& sink) {
    // Sources, boxers, queues and flags go by the same index, so there must be a boxer for each
    // source.
    const auto held = std::make_shared<Combination>(
        Combination{sink, pairing, std::vector<std::deque<Boxed>>(sources.size()), std::vector<bool>(sources.size())});
    for (std::size_t i = 0; i < sources.size(); ++i) {
      Forward(
          sources[i], sink, [held, i, box = boxers[i]](const void* value) { held->Add(i, box(value)); },
          [held, i] { held->End(i); });
    }
  });
}

SourcePtr Delay(SourcePtr source, Boxer box, Phase phase, double seconds, int frames, Clock clock) {
  return Create([=, source = std::move(source)](const SinkPtr& sink) {
    // Values and completion wait equally long. An error is not delayed, so it can overtake values
    // still waiting.
    const auto later = [=](Action action) { Later(sink->Life(), phase, seconds, frames, clock, std::move(action)); };
    Forward(
        source, sink, [=](const void* value) { later([sink, kept = box(value)] { sink->Next(kept.get()); }); },
        [=] { later([sink] { sink->Complete(); }); });
  });
}

SourcePtr Throttle(SourcePtr source, Boxer box, double seconds, Clock clock) {
  struct Pending {
    Subscription timer;
    Boxed value;
  };
  return Create([=, source = std::move(source)](const SinkPtr& sink) {
    const auto pending = std::make_shared<Pending>();
    const auto flush = [=] {
      // Taking the value out leaves null, so the timer and the completion can't both send it.
      if (const Boxed value = std::exchange(pending->value, nullptr)) sink->Next(value.get());
    };
    const auto hold = [=](const void* value) {
      // Each value restarts the wait. With 0.5 seconds and values 0.1 apart, only the last goes
      // out, 0.5 seconds after it came.
      pending->timer.Dispose();
      *pending = {Later(sink->Life(), Phase::Timers, seconds, 0, clock, flush), box(value)};
    };
    Forward(source, sink, hold, [=] {
      // A value still waiting for its timer goes out before the end.
      flush();
      sink->Complete();
    });
  });
}

SourcePtr ThrottleFirst(SourcePtr source, double seconds, Clock clock) {
  return Transform(std::move(source), [=, open = 0.0](const void* value, Sink& sink) mutable {
    if (!Time::Reached(open, clock)) return;
    // Only a value that passes moves the limit. With 1 second, values at 2.0, 2.5 and 3.2 let the
    // first and third through.
    open = Time::Now(clock) + seconds;
    sink.Next(value);
  });
}

SourcePtr Timeout(SourcePtr source, double seconds, Clock clock) {
  return Create([=, source = std::move(source)](const SinkPtr& sink) {
    // Values don't restart this timer: it counts from the subscription and limits the whole
    // stream, not the pause between values.
    Later(sink->Life(), Phase::Timers, seconds, 0, clock, [sink] { sink->Fail(MakeError("timed out")); });
    Forward(source, sink);
  });
}

}  // namespace Pelmar::Engine::Detail
