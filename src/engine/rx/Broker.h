#pragma once

#include "engine/core/World.h"
#include "engine/rx/Subject.h"

namespace Pelmar::Engine {

/// The world's typed messages. Subscribers run inside `Publish`, in the order of subscription; nothing is kept.
class Broker {
 public:
  template <class Message>
  static void Publish(const Message& message = {}) {
    World::Get<Channel<Message>>().OnNext(message);
  }
  template <class Message>
  static Stream<Message> Receive() {
    return World::Get<Channel<Message>>();
  }

 private:
  template <class Message>
  struct Channel : Subject<Message> {};
};

}  // namespace Pelmar::Engine
