/*
 * Plays the push service inside the program, with every reply going through Later. Stalls is
 * looked at when the call is made, the other faults only when the reply is due.
 */
#include "services/push/LocalPush.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rx/Rx.h"

namespace Pelmar::Services {
using namespace Engine;

Stream<bool> LocalPush::CheckDependencies() {
  return Later().Select([this] { return fault != Fault::NeedsRepair && fault != Fault::Unavailable; });
}

Stream<> LocalPush::FixDependencies() {
  return Later().Do([this] {
    if (fault == Fault::NeedsRepair) fault = Fault::None;
  });
}

Stream<std::string> LocalPush::RequestToken() {
  return Later().SelectMany([this] {
    if (fault == Fault::NoToken) return Rx::Throw<std::string>(MakeError("the push service gave no token"));
    // One token serves all requests until DeleteIdentity clears it. TokenReceived hears only of a
    // new one, and before the request itself is answered.
    if (token.empty()) {
      token = "local-" + std::to_string(static_cast<long long>(Time::Wall()));
      tokens.OnNext(token);
    }
    return Rx::Return(token);
  });
}

Stream<> LocalPush::DeleteIdentity() {
  return Later().Do([this] { token.clear(); });
}

bool LocalPush::Deliver(const PushMessage& message) {
  messages.OnNext(message);
  return messages.HasObservers();
}

Stream<> LocalPush::Later() const { return fault == Fault::Stalls ? Rx::Never() : Rx::AfterFrames(); }

}  // namespace Pelmar::Services
