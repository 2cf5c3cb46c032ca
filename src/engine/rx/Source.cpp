/*
 * Carries values from sources to subscribers. `Listen` wraps the handlers in a sink bound to the
 * owner and attaches it; a hub then pushes to its list of sinks, while a created source runs its
 * function for each sink. Ending a sink disposes its life, which also takes it off the hub's list.
 */
#include "engine/rx/Source.h"

#include <utility>

#include "engine/core/Log.h"

namespace Pelmar::Engine::Detail {

Sink::Sink(const Owner& owner, ValueHandler onValue, ErrorHandler onError, Action onCompleted)
    : life(Subscription::Within(owner)),
      valueHandler(std::move(onValue)),
      errorHandler(std::move(onError)),
      completionHandler(std::move(onCompleted)) {}

void Sink::Next(const void* value) const {
  if (!stopped && life && valueHandler) Guarded([&] { valueHandler(value); });
}

void Sink::Fail(const std::exception_ptr& error) {
  // Marked as stopped before the handler runs, so a handler that ends the sink again has no
  // effect.
  if (!life || std::exchange(stopped, true)) return;
  Guarded([&] { errorHandler ? errorHandler(error) : Log::Exception(error); });
  life.Dispose();
}

void Sink::Complete() {
  if (!life || std::exchange(stopped, true)) return;
  if (completionHandler) Guarded(completionHandler);
  life.Dispose();
}

void Hub::Attach(const SinkPtr& sink) {
  if (stopped) return error ? sink->Fail(error) : sink->Complete();
  sinks.push_back(sink);
  // Weak, so that a sink's life doesn't keep the hub alive; `gone` is only compared.
  sink->Life().OnEnd([weak = weak_from_this(), gone = sink.get()] {
    const auto hub = weak.lock();
    if (!hub) return;
    // Released after the list is whole again: a sink's callbacks may own further subscriptions.
    SinkPtr released;
    std::erase_if(hub->sinks, [&](const SinkPtr& each) { return each.get() == gone && (released = each); });
  });
}

void Hub::Next(const void* value) const {
  // Runs over a copy, as callbacks may attach or end sinks: a new one misses this value, an ended
  // one ignores it.
  for (const SinkPtr& sink : std::vector(sinks)) sink->Next(value);
}

void Hub::Fail(const std::exception_ptr& failure) {
  if (std::exchange(stopped, true)) return;
  // The local copy keeps the error valid even if a handler releases the hub.
  const std::exception_ptr kept = error = failure;
  for (const SinkPtr& sink : std::exchange(sinks, {})) sink->Fail(kept);
}

void Hub::Complete() {
  if (std::exchange(stopped, true)) return;
  for (const SinkPtr& sink : std::exchange(sinks, {})) sink->Complete();
}

Subscription Listen(const SourcePtr& source, const Owner& owner, ValueHandler onValue, ErrorHandler onError,
                    Action onCompleted) {
  const auto sink = std::make_shared<Sink>(owner, std::move(onValue), std::move(onError), std::move(onCompleted));
  // Nothing is attached if the owner has already ended. The copied pointer keeps the source alive
  // during the call.
  if (sink->Life()) SourcePtr(source)->Attach(sink);
  return sink->Life();
}

SourcePtr Create(std::function<void(const SinkPtr&)> attach) {
  struct Created : Source {
    void Attach(const SinkPtr& sink) override {
      try {
        body(sink);
      } catch (...) {
        // Has no effect if the sink has already ended.
        sink->Fail(std::current_exception());
      }
    }
    std::function<void(const SinkPtr&)> body;
  };
  const auto source = std::make_shared<Created>();
  source->body = std::move(attach);
  return source;
}

}  // namespace Pelmar::Engine::Detail
