#pragma once

#include "backend/Arrangement.h"
#include "backend/Settings.h"
#include "base/Json.h"
#include "services/backend/NetworkMode.h"

namespace Pelmar::Services {

class BackendConnection;

/// What tests and tools may do to a backend and the game may not. Every call waits for its result, whatever the state
/// of the network, and throws std::runtime_error when it fails.
class BackendConsole {
 public:
  explicit BackendConsole(BackendConnection& target) : connection(target) {}

  void SetNetwork(NetworkMode mode);
  /// This device's account, made if need be: "coins", "gems", "lives", "level", "exp", "items" (each owned code's
  /// "cards" and "level") and "stars" (of each level that has any).
  Json Stored();

  /// Embedded only. Makes the account if need be; the game sees the change when it next loads the account.
  void Arrange(const Backend::Arrangement& arrangement);
  /// Embedded only.
  void Configure(Backend::Settings settings);

 private:
  BackendConnection& connection;
};

}  // namespace Pelmar::Services
