/*
 * Leads from the snowboard's tile to the equip button and on to the mountains button, each step
 * waiting for the message of the one before.
 */
#include "game/shell/flows/TutorialStage2Flow.h"

#include "game/menu/home/HomeScreenController.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Core::inline Flows {
namespace {

constexpr double kScrollSeconds = 0.5;

}  // namespace

void TutorialStage2Flow::Arm() {
  AbstractFlow::Arm();
  // With the board already on, or not owned, there is nothing to show, and completing lets the
  // next flow take over.
  if (Player().IsItemEquiped(SnowboadShortCode) || !ShopDataManager::Instance()->IsOwned(SnowboadShortCode)) {
    return Complete();
  }
  LeadToItem(Constants::Tutorial::YouveEarnedNewRide, ShopItemCategory::Gear, SnowboadShortCode, kScrollSeconds,
             [this] { OnPopup(); });
}

void TutorialStage2Flow::OnPopup() {
  // Saved as soon as equipping begins, so a game closed before the mountains button is clicked
  // doesn't repeat the stage.
  LeadToEquip([this] { SaveCompletedToPrefs(); });
  ReceiveSingleMessage<ItemEquippedMessage>([this] { OnEquipped(); });
}

void TutorialStage2Flow::OnEquipped() {
  HomeScreen::HomeScreenController::Instance()->SetScreenMaskOnButton(HomeScreen::ButtonType::Mountains);
  Say(Constants::Tutorial::GoToTheMountain);
  ReceiveSingleMessage<MenuButtonClickedMessage>([this] {
    ScreenMaskInstance::Instance()->ClearHoles();
    Complete();
  });
}

}  // namespace Pelmar::Core::inline Flows
