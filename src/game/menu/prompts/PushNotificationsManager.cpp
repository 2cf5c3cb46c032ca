/*
 * Asks about push messages in one of two forms, then waits for the answer to be written in. optIn
 * and optOut clear the buttons and hand over to the hub, and enableButtons brings back the ways
 * out. Closing lowers the due flag and stores when the question was last asked.
 */
#include "game/menu/prompts/PushNotificationsManager.h"

#include "engine/core/Log.h"
#include "game/framework/utils/Extensions.h"
#include "game/state/StateHolder.h"

namespace Pelmar {

void PushNotificationsManager::ShowOptInIfNeeded() {
  // A question already on screen is left alone, since Open would start its fade again.
  if (showPushOptIn && !Popup->ActiveSelf()) showPopup(true);
}

void PushNotificationsManager::showPopup(bool optin) {
  setMsgText(optin ? Constants::PUSH_OPTIN_TEXT : Constants::PUSH_OPTOUT_TEXT);
  optInBtn->SetActive(optin);
  optOutBtn->SetActive(!optin);
  notNowBtn->SetActive(true);
  okBtn->SetActive(false);
  const bool registered = !STATE_HOLDER->PushRegistrationID().empty();
  // Nothing is left to ask when the wish matches the state: opting in with a registration ID, or
  // opting out without one.
  if (optin == registered) {
    Log::Info("don't show popup");
    return Dismiss(*Popup);
  }
  Log::Info("show popup");
  Open(*Popup);
}

void PushNotificationsManager::closePopup() {
  using namespace Constants::PushNotifications;
  showPushOptIn = false;
  // The panel lingers for a moment, in which nothing more may be started.
  for (const auto& button : {optInBtn, optOutBtn, notNowBtn}) button->SetActive(false);
  Close(*Popup);
  auto& preferences = World::Get<Preferences>();
  preferences.SetInt(AskAfterSessionsKey, AskAfterSessions);
  preferences.SetInt(LastAskTime, GetUnixTimestamp(Time::Wall()));
  preferences.Save();
}

void PushNotificationsManager::optIn() {
  Wait();
  STATE_HOLDER->PushNotificationsOptIn();
}

void PushNotificationsManager::optOut() {
  Wait();
  STATE_HOLDER->pushNotificationsOptOut();
}

void PushNotificationsManager::enableButtons() {
  closeBtn->SetActive(true);
  okBtn->SetActive(true);
}

void PushNotificationsManager::Wait() {
  // closeBtn goes too, so it can't close the prompt before enableButtons has run.
  for (const auto& button : {closeBtn, optInBtn, optOutBtn, notNowBtn}) button->SetActive(false);
  setMsgText("Please wait...");
}

}  // namespace Pelmar
