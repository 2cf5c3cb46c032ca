#pragma once

#include "game/framework/BackendRequests.h"

namespace Pelmar {
class PushNotificationsManager;
namespace Services {
class PushService;
}
}  // namespace Pelmar

namespace Pelmar::Core {

/// Signs the device up for push messages and off again, and decides when to ask the player.
class PushRegistration {
 public:
  /// Seconds that the push service may take to answer.
  static constexpr double kPatience = 10;

  /// Reads the stored registration.
  PushRegistration();

  /// Once for each start, before the account is loaded.
  void DecideAtStart();
  /// Both answer through the prompt and the settings screen.
  void OptIn();
  void OptOut();
  /// Empty when not registered.
  const std::string& Id() const { return pushRegistrationID; }

  Services::PushService* service = nullptr;
  Ref<PushNotificationsManager> pushPopupManager;

 private:
  static bool CountDownToQuestion();
  Stream<bool> ServiceAvailable() const;
  void Register(const std::string& token);
  void OnOptedOut();
  void Listen();
  void Report(bool registered, const std::string& forSettings, const std::string& forPrompt) const;
  void OnTokenReceived(const std::string& token) { lastToken = token; }

  Logger logger{"StateHolder", true};
  std::string pushRegistrationID;
  std::string lastToken;
  Bag handlers;
  Bag pending;
};

}  // namespace Pelmar::Core
