#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "engine/rx/Source.h"

namespace Pelmar::Engine {

/// The value of a stream that only says that something has happened.
struct Unit {
  bool operator==(const Unit&) const = default;
};

using Error = std::exception_ptr;
using ErrorHandler = Detail::ErrorHandler;

namespace Detail {

/// Callbacks may leave out the value.
template <class T, class Callback>
decltype(auto) CallWith(Callback& callback, const void* value) {
  if constexpr (std::is_invocable_v<Callback&, const T&>) {
    return callback(*static_cast<const T*>(value));
  } else {
    return callback();
  }
}

template <class T, class Callback>
using ResultOf = std::decay_t<decltype(CallWith<T>(std::declval<Callback&>(), nullptr))>;

template <class T>
Boxed Box(const void* value) {
  return std::make_shared<const T>(*static_cast<const T*>(value));
}

}  // namespace Detail

/// An observable: values over time, then perhaps a completion or an error. A cheap handle. Every callback may take the
/// value as `const T&` or take nothing. Rx.h makes and combines streams.
template <class T = Unit>
class Stream {
 public:
  using ValueType = T;

  /// Completes at once.
  Stream() : source(Detail::Just(nullptr)) {}
  explicit Stream(Detail::SourcePtr untyped) : source(std::move(untyped)) {}

  /// An error without a handler is logged.
  template <class OnValue>
  Subscription Subscribe(const Owner& owner, OnValue onValue, ErrorHandler onError = {},
                         Action onCompleted = {}) const {
    return Detail::Listen(
        source, owner, [call = std::move(onValue)](const void* value) mutable { Detail::CallWith<T>(call, value); },
        std::move(onError), std::move(onCompleted));
  }
  /// Ignores the values.
  Subscription WhenCompleted(const Owner& owner, Action onCompleted, ErrorHandler onError = {}) const {
    return Detail::Listen(source, owner, {}, std::move(onError), std::move(onCompleted));
  }

  template <class Predicate>
  Stream Where(Predicate predicate) const {
    return Step<T>([predicate](const void* value, Detail::Sink& sink) mutable {
      if (Detail::CallWith<T>(predicate, value)) sink.Next(value);
    });
  }
  template <class Selector, class Result = Detail::ResultOf<T, Selector>>
  Stream<Result> Select(Selector selector) const {
    return Step<Result>([selector](const void* value, Detail::Sink& sink) mutable {
      const Result result = Detail::CallWith<T>(selector, value);
      sink.Next(&result);
    });
  }
  /// Follows the stream that `selector` makes of each value, all at once.
  template <class Selector, class Result = typename Detail::ResultOf<T, Selector>::ValueType>
  Stream<Result> SelectMany(Selector selector) const {
    return Stream<Result>(Detail::MergeMap(
        source, [selector](const void* value) mutable { return Detail::CallWith<T>(selector, value).Untyped(); }));
  }
  Stream<Unit> AsUnit() const {
    return Select([] { return Unit{}; });
  }
  template <class OnValue>
  Stream Do(OnValue onValue) const {
    return Step<T>([onValue](const void* value, Detail::Sink& sink) mutable {
      Detail::CallWith<T>(onValue, value);
      sink.Next(value);
    });
  }
  Stream DistinctUntilChanged() const {
    return Where([last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
  }
  /// Each value with the one before it, which comes first.
  Stream<std::pair<T, T>> Pairwise() const {
    return Step<std::pair<T, T>>([last = std::optional<T>()](const void* value, Detail::Sink& sink) mutable {
      if (const std::optional<T> before = std::exchange(last, *static_cast<const T*>(value))) {
        const std::pair<T, T> pair(*before, *last);
        sink.Next(&pair);
      }
    });
  }
  template <class Predicate>
  Stream TakeWhile(Predicate predicate) const {
    return Step<T>([predicate](const void* value, Detail::Sink& sink) mutable {
      Detail::CallWith<T>(predicate, value) ? sink.Next(value) : sink.Complete();
    });
  }

  Stream Take(int count) const { return Stream(Detail::Take(source, count)); }
  Stream First() const { return Take(1); }
  Stream Skip(int count) const { return Stream(Detail::Skip(source, count)); }
  template <class Other>
  Stream TakeUntil(const Stream<Other>& stop) const {
    return Stream(Detail::TakeUntil(source, stop.Untyped()));
  }
  Stream Merge(const Stream& other) const { return Stream(Detail::Merge({source, other.source})); }
  /// `next` is subscribed when this completes.
  Stream Concat(const Stream& next) const { return Stream(Detail::Concat(source, next.source)); }
  Stream StartWith(const T& value) const { return Stream(Detail::Just(Detail::Box<T>(&value))).Concat(*this); }

  /// After an error, goes on with the stream that `replacement` makes of it.
  Stream Catch(std::function<Stream(const Error&)> replacement) const {
    return Stream(Detail::Catch(
        source, [replacement = std::move(replacement)](const Error& error) { return replacement(error).source; }));
  }
  Stream DoOnError(ErrorHandler onError) const { return Stream(Detail::Tap(source, std::move(onError), {})); }
  Stream DoOnCompleted(Action onCompleted) const { return Stream(Detail::Tap(source, {}, std::move(onCompleted))); }
  /// However the subscription ends, also with its owner.
  Stream Finally(Action action) const { return Stream(Detail::Finally(source, std::move(action))); }
  /// The first subscriber starts this, once and for good; later ones join it, and after its end get only the end.
  Stream Share() const { return Stream(Detail::Share(source)); }

  Stream Delay(double seconds, Clock clock = Clock::Game) const { return Later(Phase::Timers, seconds, 0, clock); }
  Stream DelayFrame(int frames) const { return Later(Phase::Timers, 0, frames, Clock::Real); }
  Stream DelayToEndOfFrame() const { return Later(Phase::EndOfFrame, 0, 0, Clock::Real); }
  /// The latest value, once `seconds` have passed without another.
  Stream Throttle(double seconds, Clock clock = Clock::Game) const {
    return Stream(Detail::Throttle(source, &Detail::Box<T>, seconds, clock));
  }
  /// A value, and then none for `seconds`.
  Stream ThrottleFirst(double seconds, Clock clock = Clock::Game) const {
    return Stream(Detail::ThrottleFirst(source, seconds, clock));
  }
  /// Fails unless it has ended within `seconds`.
  Stream Timeout(double seconds, Clock clock = Clock::Real) const {
    return Stream(Detail::Timeout(source, seconds, clock));
  }

  const Detail::SourcePtr& Untyped() const { return source; }

 private:
  template <class Result>
  Stream<Result> Step(std::function<void(const void*, Detail::Sink&)> step) const {
    return Stream<Result>(Detail::Transform(source, std::move(step)));
  }
  Stream Later(Phase phase, double seconds, int frames, Clock clock) const {
    return Stream(Detail::Delay(source, &Detail::Box<T>, phase, seconds, frames, clock));
  }

  Detail::SourcePtr source;
};

}  // namespace Pelmar::Engine
