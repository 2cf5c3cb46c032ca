/*
 * Connects the player's account with the social login in three stages: start the login service,
 * log the player in, and hand the access token to the backend. Stages that are already done are
 * passed over. Success ends in a restart or an account load through the hub, while failures meet
 * in GiveUp, which takes back the linked flag, reloads the account and tells the subscribers.
 */
#include "game/state/SocialAccount.h"

#include "engine/core/Log.h"
#include "game/state/StateHolder.h"
#include "services/login/SocialLogin.h"

namespace Pelmar::Core {

void SocialAccount::FacebookConnect(bool reloadScene) {
  if (login->IsInitialized()) return ConnectFBToBackend(reloadScene);
  logger.Log("Initializing Facebook...");
  const auto onStarted = [this, reloadScene] {
    // Completion alone doesn't prove that the service started, so its state is asked again.
    login->IsInitialized() ? ConnectFBToBackend(reloadScene) : OnLoginFailed("the service didn't start");
  };
  login->Initialize().Timeout(kPatience).Subscribe(pending, onStarted,
                                                   [this](const Error& error) { OnLoginFailed(ErrorText(error)); });
}

void SocialAccount::ConnectFBToBackend(bool reload) {
  login->ActivateApp();
  logger.Log("Logging Into Facebook...");
  if (login->IsLoggedIn()) {
    logger.Log("FB IS LOGGED IN!!!!");
    return Backend_FB_Handler(reload);
  }
  logger.Log("logging in to FB with permissions");
  login->LogIn({"public_profile", "email", "user_friends"})
      .Subscribe(pending, [this, reload](const std::string& error) {
        login->IsLoggedIn() ? Backend_FB_Handler(reload) : OnLoginFailed(error);
      });
}

void SocialAccount::Backend_FB_Handler(bool reload) {
  // Set before the backend has answered; GiveUp takes it back on a refusal.
  SetLinked(true);
  const auto onLinked = [this, reload](const Services::AuthenticationResponse& reply) {
    logger.Log("fbauth user:" + reply.DisplayName());
    SetLinked(true);
    // The map, the shop and the rider on screen are still the old account's.
    const std::string& shown = hub.PlayerData().ID.Value();
    // An empty id means that no account has been shown yet, so nothing on screen is stale and a
    // load is enough. With "A" shown and "B" in the reply, the game restarts.
    if (reload || (!shown.empty() && shown != reply.UserId())) return hub.Restart();
    hub.RefreshPlayerRemoteData();
  };
  const auto onRefused = [this](const Error& error) {
    // The login itself is kept here, unlike in OnLoginFailed, so a new attempt can go straight to
    // the backend.
    logger.Log("fbaerr" + ErrorText(error));
    GiveUp();
  };
  AsObservable(Services::SocialConnectRequest{.accessToken = login->AccessToken(),
                                              .doNotLinkToCurrentPlayer = false,
                                              .switchIfPossible = true,
                                              .syncDisplayName = true,
                                              .scriptData = BuildVersionAndDevice()})
      .Subscribe(pending, onLinked, onRefused);
}

void SocialAccount::OnLoginFailed(const std::string& error) {
  logger.Log("Facebook Login Failed:" + error);
  // Ends a half-made login, so that the next attempt doesn't take it for a finished one.
  if (!TryLogOut()) logger.Log("couldnt logout");
  hub.PlayerData().FacebookID.clear();
  GiveUp();
}

void SocialAccount::GiveUp() {
  SetLinked(false);
  hub.RefreshPlayerRemoteData();
  connectFailed.OnNext();
}

void SocialAccount::DeleteMyAccount() {
  if (!hub.PlayerData().isFbAuthenticated.Value()) return hub.Restart();
  // Runs after success and failure alike, so a refused unlinking still logs out and restarts.
  const auto finish = [this](const std::string& outcome) {
    logger.Log(outcome);
    logger.Log("fb auth acc");
    logger.Log(TryLogOut() ? "fb logout" : "fb logout failed");
    hub.Restart();
  };
  AsObservable(Services::SocialDisconnectRequest{"FB"})
      .Subscribe(
          pending, [finish] { finish("social dc ok"); },
          [finish](const Error& error) { finish("social dc err:" + ErrorText(error)); });
}

void SocialAccount::SetLinked(bool linked) {
  // The two flags are written together here so that they can't disagree.
  hub.PlayerData().isFbAuthenticated.Set(linked);
  hub.LocalData().FacebookLogged.Set(linked);
}

// Turns an exception into false, so a failed logout can't keep the callers from going on to the
// account load or the restart.
bool SocialAccount::TryLogOut() {
  try {
    login->LogOut();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace Pelmar::Core
