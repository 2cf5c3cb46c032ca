/*
 * Wires buttons in two ways: one starts a login through the hub, the other reports each click to
 * the backend with its own `id`.
 */
#include "game/menu/settings/SocialButtons.h"

#include "game/state/StateHolder.h"

namespace Pelmar {

void ConnectFBButtonToMenu::Awake() { titleText->text = Constants::INVITE_FRIENDS_PANEL_TITLE_TEXT; }

void ConnectFBButtonToMenu::OnEnable() {
  // The subscription ends with the disabling, so enabling again doesn't make one click count
  // twice.
  FBButton->Clicked().Subscribe(UntilDisabled(), [] { StateHolder::Instance()->FacebookConnect(); });
}

namespace MenuScripts {

void SocialButtonEventLogger::Awake() {
  Object().Get<Button>()->Clicked().Subscribe(UntilDestroyed(), [this] { OnButtonClick(); });
}

void SocialButtonEventLogger::OnButtonClick() const {
  BackendClient().Send(LogEventRequest("V2_SOCIAL_BUTTONS_EVT").SetEventAttribute("BUTTON", id));
}

}  // namespace MenuScripts
}  // namespace Pelmar
