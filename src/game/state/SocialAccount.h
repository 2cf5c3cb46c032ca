#pragma once

#include "game/framework/BackendRequests.h"

namespace Pelmar::Services {
class SocialLogin;
}

namespace Pelmar::Core {

class StateHolder;

/// Links the account to a social login, so that it has friends and follows the player to other devices.
class SocialAccount {
 public:
  /// Seconds that the login service may take to start.
  static constexpr double kPatience = 10;

  explicit SocialAccount(StateHolder& owner) : hub(owner) {}

  /// Ends in a restart if the link is made and either `reloadScene` is set or it leads to another account; in every
  /// other case, in an account load.
  void FacebookConnect(bool reloadScene);
  /// Only unlinks, and restarts: the progress stays.
  void DeleteMyAccount();
  /// A login was cancelled, or it failed, or the backend didn't take it.
  Stream<> ConnectFailed() const { return connectFailed; }

  Services::SocialLogin* login = nullptr;

 private:
  void ConnectFBToBackend(bool reload);
  void Backend_FB_Handler(bool reload);
  void OnLoginFailed(const std::string& error);
  void GiveUp();
  void SetLinked(bool linked);
  bool TryLogOut();

  StateHolder& hub;
  Logger logger{"StateHolder", true};
  Subject<> connectFailed;
  Bag pending;
};

}  // namespace Pelmar::Core
