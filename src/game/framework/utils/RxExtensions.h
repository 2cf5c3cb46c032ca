#pragma once

#include "engine/rx/Rx.h"
#include "engine/rx/Subject.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar::Utils {

/// Progress as a stream.
struct ProgressNotifier : Subject<float> {
  Progress Sink() const {
    return [notifier = *this](float progress) { notifier.OnNext(progress); };
  }
};

/// Starts `work` now, once, and keeps it going for as long as `owner` lasts, whoever listens. Listeners hear what comes
/// after they subscribe; errors are theirs to report.
template <class T>
Stream<T> RunFor(const Owner& owner, const Stream<T>& work) {
  Subject<T> result;
  work.Subscribe(
      owner, [result](const T& value) { result.OnNext(value); },
      [result](const Error& error) { result.OnError(error); }, [result] { result.OnCompleted(); });
  return result;
}

inline namespace ObservableExtensions {

/// Emits once when the operation is done, or fails with its error. All subscribers share one watch, which the first
/// starts; `progress` hears from it every frame.
Stream<> AsAsyncOperationSafeObservable(AsyncOperationPtr operation, Progress progress = {});

template <class... Ts>
auto ZipToTuple(const Stream<Ts>&... sources) {
  return Rx::Zip(sources...);
}
template <class... Ts>
Stream<> MergeAsUnitObservables(const Stream<Ts>&... sources) {
  return Rx::Merge<Unit>({sources.AsUnit()...});
}

}  // namespace ObservableExtensions

inline namespace TweenRxExtensions {
/// For `Bag::Add`: when the bag ends, the tween jumps to its end and runs its callbacks.
inline Action AsDisposable(Tween tween) {
  return [tween = std::move(tween)] { tween.Complete(); };
}
}  // namespace TweenRxExtensions

inline namespace SequenceExtensions {
/// Plays the effect and waits for as long as it lasts. Appends nothing for an unknown one.
Sequence AppendFX(Sequence sequence, const std::string& clipName);
}  // namespace SequenceExtensions

}  // namespace Pelmar::Utils
