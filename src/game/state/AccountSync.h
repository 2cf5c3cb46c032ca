#pragma once

#include "game/framework/BackendRequests.h"
#include "game/state/PlayerRemoteData.h"

namespace Pelmar::Core {

class StateHolder;

/// What an account load brings besides the player's data.
struct AccountInfo {
  ServerUpdateRelatedData updateRelatedData;
  std::vector<PlayerLevel> playerLevels;
  std::string shopPortraitDescriptorURL;
  std::string levelSelectorURL;
  ServerStagesBundles serverStagesBundles;
  bool firstLevelPassed = false;
};

/// Logs the device in, and loads the account into the hub.
class AccountSync {
 public:
  /// Seconds after which the start gives up on a backend that doesn't answer.
  static constexpr double kPatience = 15;

  explicit AccountSync(StateHolder& owner) : hub(owner) {}

  Stream<> ConnectToServer();
  Stream<> RefreshPlayerRemoteData();
  /// Whatever the reply lacks, or has in the wrong type, counts as absent.
  void AccountDetailsResponse(const Services::AccountDetailsResponse& response);
  const AccountInfo& Info() const { return info; }
  /// Just before a load replaces the balances. It includes every reward granted so far: what is credited later would
  /// count twice.
  Stream<> Reloading() const { return reloading; }

 private:
  void OnBackendConnected(bool available);
  void LoginGuest(bool loginFacebook);
  void OnDeviceAuthenticationSuccess(const Services::AuthenticationResponse& response, bool loginFacebook);
  void ApplyIdentity(const Services::AccountDetailsResponse& response);
  void ApplyProgress(const Json& data);
  void ApplyItems(const Json& data);
  void ApplyEquipment(const ServerPlayerEquipment& equipment);
  void CountSession(const Json& data);
  void SendLastSessionStats(int prevSessionNum, double retryIn);
  void ReportConnectionToServerSuccess();
  void ReportConnectionToServerFail(const Error& error);

  StateHolder& hub;
  Logger logger{"StateHolder", true};
  AccountInfo info;
  std::optional<Subject<>> connectedToServerSubject;
  Subject<> reloading;
  /// Whose equipment has been put on.
  std::optional<std::string> dressedAccount;
  Bag waitingForBackend;
  Bag sessionStats;
  Bag requests;
};

}  // namespace Pelmar::Core
