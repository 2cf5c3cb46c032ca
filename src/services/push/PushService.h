#pragma once

#include <string>

#include "engine/rx/Stream.h"

namespace Pelmar::Services {

struct PushMessage {
  std::string sender;
  std::string text;
};

/// The device's service for push messages. It answers on the main thread, and never inside the call; any answer may
/// be an error instead. Tokens are secrets.
class PushService {
 public:
  virtual ~PushService() = default;

  /// Emits whether the device has all that the service needs.
  virtual Engine::Stream<bool> CheckDependencies() = 0;
  virtual Engine::Stream<> FixDependencies() = 0;
  virtual Engine::Stream<std::string> RequestToken() = 0;
  /// Whether the service fetches a token by itself when it starts.
  virtual void SetTokenRegistrationOnInit(bool enabled) = 0;
  /// Makes the device's tokens worthless.
  virtual Engine::Stream<> DeleteIdentity() = 0;

  virtual Engine::Stream<std::string> TokenReceived() const = 0;
  virtual Engine::Stream<PushMessage> MessageReceived() const = 0;
};

}  // namespace Pelmar::Services
