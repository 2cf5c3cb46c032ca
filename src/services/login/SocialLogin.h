#pragma once

#include <string>
#include <vector>

#include "engine/rx/Stream.h"

namespace Pelmar::Services {

/// A social network's login on this device. It answers on the main thread, and never inside the call.
class SocialLogin {
 public:
  virtual ~SocialLogin() = default;

  virtual bool IsInitialized() const = 0;
  /// Emits when the attempt is over; IsInitialized says how it went.
  virtual Engine::Stream<> Initialize() = 0;
  /// Tells the network that the game is in use.
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  /// Asks the player, and emits what went wrong: an empty text if nothing did.
  virtual Engine::Stream<std::string> LogIn(const std::vector<std::string>& readPermissions) = 0;
  /// May throw.
  virtual void LogOut() = 0;
  /// A secret. Empty unless logged in.
  virtual std::string AccessToken() const = 0;
};

}  // namespace Pelmar::Services
