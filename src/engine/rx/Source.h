#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Owner.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

/// The untyped machinery behind Stream<T>. Values travel as pointers, so that each operator is compiled once.
namespace Pelmar::Engine::Detail {

using ValueHandler = std::function<void(const void*)>;
using ErrorHandler = std::function<void(const std::exception_ptr&)>;
using Boxed = std::shared_ptr<const void>;
/// Copies a value that has to outlast its delivery.
using Boxer = Boxed (*)(const void*);

/// One subscriber. It hears nothing after an error, a completion or the end of its life.
class Sink {
 public:
  Sink(const Owner& owner, ValueHandler onValue, ErrorHandler onError, Action onCompleted);

  void Next(const void* value) const;
  void Fail(const std::exception_ptr& error);
  void Complete();
  const Subscription& Life() const { return life; }

 private:
  Subscription life;
  ValueHandler valueHandler;
  ErrorHandler errorHandler;
  Action completionHandler;
  bool stopped = false;
};
using SinkPtr = std::shared_ptr<Sink>;

class Source {
 public:
  virtual ~Source() = default;
  virtual void Attach(const SinkPtr& sink) = 0;
};
using SourcePtr = std::shared_ptr<Source>;

/// Hands each value to those attached at that moment, in the order in which they came.
class Hub : public Source, public std::enable_shared_from_this<Hub> {
 public:
  void Attach(const SinkPtr& sink) override;
  void Next(const void* value) const;
  void Fail(const std::exception_ptr& failure);
  void Complete();
  bool HasSinks() const { return !sinks.empty(); }
  bool Stopped() const { return stopped; }

 private:
  std::vector<SinkPtr> sinks;
  std::exception_ptr error;
  bool stopped = false;
};

Subscription Listen(const SourcePtr& source, const Owner& owner, ValueHandler onValue, ErrorHandler onError,
                    Action onCompleted);
/// What `attach` throws fails the subscriber.
SourcePtr Create(std::function<void(const SinkPtr&)> attach);
/// `step` passes on, changes or drops each value; each subscriber gets a copy of it. What it throws fails the stream.
SourcePtr Transform(SourcePtr source, std::function<void(const void*, Sink&)> step);
SourcePtr Just(Boxed value);
SourcePtr Failing(std::exception_ptr error);
SourcePtr Take(SourcePtr source, int count);
SourcePtr Skip(SourcePtr source, int count);
SourcePtr TakeUntil(SourcePtr source, SourcePtr stop);
SourcePtr Merge(std::vector<SourcePtr> sources);
SourcePtr Concat(SourcePtr first, SourcePtr second);
SourcePtr MergeMap(SourcePtr source, std::function<SourcePtr(const void*)> project);
SourcePtr Catch(SourcePtr source, std::function<SourcePtr(const std::exception_ptr&)> replacement);
SourcePtr Tap(SourcePtr source, ErrorHandler onError, Action onCompleted);
SourcePtr Finally(SourcePtr source, Action action);
SourcePtr Share(SourcePtr source);

enum class Pairing { ByPosition, Latest };
/// Emits `std::vector<Boxed>`: one value of each source.
SourcePtr Combine(std::vector<SourcePtr> sources, std::vector<Boxer> boxers, Pairing pairing);

SourcePtr Delay(SourcePtr source, Boxer box, Phase phase, double seconds, int frames, Clock clock);
SourcePtr Throttle(SourcePtr source, Boxer box, double seconds, Clock clock);
SourcePtr ThrottleFirst(SourcePtr source, double seconds, Clock clock);
SourcePtr Timeout(SourcePtr source, double seconds, Clock clock);

}  // namespace Pelmar::Engine::Detail
