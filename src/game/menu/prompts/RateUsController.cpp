/*
 * Connects the two buttons of the rating prompt: both hide it, and a yes also opens the store page
 * and logs an event with the backend.
 */
#include "game/menu/prompts/RateUsController.h"

#include "engine/host/Application.h"
#include "game/framework/BackendRequests.h"
#include "game/framework/Constants.h"

namespace Pelmar::RateUs {

void RateUsController::Start() {
  view->RateUsClicked().Subscribe(UntilDestroyed(), [this] { OnRateUsClicked(); });
  view->NotNoClicked().Subscribe(UntilDestroyed(), [this] { OnNotNowClicked(); });
}

void RateUsController::Display() {
  // With an empty link the yes button would have nothing to open.
  if (!Constants::APPSTORE_LINK_ANDROID.Get().empty()) view->Display();
}

void RateUsController::OnRateUsClicked() {
  Hide();
  World::Get<Application>().OpenUrl(Constants::APPSTORE_LINK_ANDROID.Get());
  BackendClient().Send(LogEventRequest("RATEUS_EVT").SetEventAttribute("DEVICEOS", Constants::DEVICEOS));
}

}  // namespace Pelmar::RateUs
