#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/rx/Stream.h"

/// Ways to make and combine streams.
namespace Pelmar::Engine::Rx {

template <class T = Unit>
Stream<T> Return(const T& value = {}) {
  return Stream<T>(Detail::Just(Detail::Box<T>(&value)));
}
template <class T = Unit>
Stream<T> Empty() {
  return {};
}
template <class T = Unit>
Stream<T> Never() {
  return Stream<T>(std::make_shared<Detail::Hub>());
}
template <class T = Unit>
Stream<T> Throw(Error error) {
  return Stream<T>(Detail::Failing(std::move(error)));
}
/// Calls `factory` for each subscriber; what it throws fails the stream.
template <class Factory>
auto Defer(Factory factory) {
  return Return().SelectMany(std::move(factory));
}

/// 0 after `seconds`, then the completion.
Stream<int> Timer(double seconds, Clock clock = Clock::Game);
/// 0, 1, 2... first after `due`, then every `period`; at most once a frame.
Stream<int> Timer(double due, double period, Clock clock = Clock::Game);
inline Stream<int> Interval(double period, Clock clock = Clock::Game) { return Timer(period, period, clock); }
/// Once, in the frame that many after this one.
Stream<> AfterFrames(int frames = 1);
/// In every run of the phase, from the next one.
Stream<> Every(Phase phase);
inline Stream<> EveryUpdate() { return Every(Phase::Timers); }
/// What `read` gives now, and again in each frame in which that differs.
template <class Read>
auto EveryValueChanged(Read read) {
  return EveryUpdate().StartWith({}).Select(std::move(read)).DistinctUntilChanged();
}

template <class T>
Stream<T> Merge(const std::vector<Stream<T>>& streams) {
  std::vector<Detail::SourcePtr> sources;
  sources.reserve(streams.size());
  for (const Stream<T>& stream : streams) sources.push_back(stream.Untyped());
  return Stream<T>(Detail::Merge(std::move(sources)));
}
/// One value once all have completed, whatever they emitted; fails at the first error.
Stream<> WhenAll(const std::vector<Stream<>>& streams);

template <class... Ts>
Stream<std::tuple<Ts...>> Combine(Detail::Pairing pairing, const Stream<Ts>&... streams) {
  const Stream<std::vector<Detail::Boxed>> rows(
      Detail::Combine({streams.Untyped()...}, {&Detail::Box<Ts>...}, pairing));
  return rows.Select([](const std::vector<Detail::Boxed>& row) {
    auto next = row.begin();
    return std::tuple<Ts...>{*static_cast<const Ts*>((next++)->get())...};
  });
}
/// The first values of all, then the second, and so on.
template <class... Ts>
auto Zip(const Stream<Ts>&... streams) {
  return Combine(Detail::Pairing::ByPosition, streams...);
}
/// The latest values of all, whenever one changes.
template <class... Ts>
auto CombineLatest(const Stream<Ts>&... streams) {
  return Combine(Detail::Pairing::Latest, streams...);
}

}  // namespace Pelmar::Engine::Rx
