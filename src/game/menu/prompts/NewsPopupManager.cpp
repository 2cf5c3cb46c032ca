#include "game/menu/prompts/NewsPopupManager.h"

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/rx/Broker.h"
#include "engine/rx/Rx.h"
#include "game/framework/Constants.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/shell/flows/Messages.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/StateHolder.h"

namespace Pelmar {
namespace {

/// The question about notifications comes with the account, before the menu.
bool IsPushPromptUp() {
  const auto hub = Core::StateHolder::Instance();
  return hub && hub->PushPopupManager().Popup->ActiveSelf();
}

}  // namespace

void NewsPopupManager::Awake() {
  World::Get<Preferences>().DeleteKey(prevnewsid);
  // News would get in the way of the first lessons.
  if (Constants::NEWS_TEXT.Get().empty() || !IsTutorialCompleted()) return;
  // One prompt at a time: two would stack their panels.
  Broker::Receive<MenuSceneStartedMessage>().First().Subscribe(UntilDestroyed(), [this] {
    Rx::EveryUpdate().Where([] { return !IsPushPromptUp(); }).First().Subscribe(UntilDestroyed(), [this] {
      showPopup();
    });
  });
}

void NewsPopupManager::showPopup() {
  if (World::Get<Preferences>().GetString(newsid, "no") != "no") return Dismiss(*newsPopup);
  Log::Info("show news");
  Open(*newsPopup);
}

void NewsPopupManager::closePopup() {
  Close(*newsPopup);
  auto& preferences = World::Get<Preferences>();
  preferences.SetString(newsid, "yes");
  preferences.Save();
}

void NewsPopupManager::openShop() {
  closePopup();
  HomeScreen::HomeScreenController::Instance()->SwitchActiveButton(HomeScreen::ButtonType::Characters, 1);
}

}  // namespace Pelmar
