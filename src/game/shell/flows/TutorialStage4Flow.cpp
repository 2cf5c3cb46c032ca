/*
 * Takes the player through the frog's upgrade and then through equipping him, with a short
 * farewell at the end. The stage is saved when the upgrade begins, but stays armed until Finish so
 * that the remaining steps can play out. A refusal on the way ends it through GiveUp.
 */
#include "game/shell/flows/TutorialStage4Flow.h"

#include "engine/rx/Rx.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/ItemFacts.h"
#include "game/state/IStateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Core::inline Flows {
namespace {

using Characters::CharactersController;

constexpr double kScrollSeconds = 0.2;
constexpr double kSpinSeconds = 4.5;
constexpr float kFarewellSeconds = 1;

}  // namespace

void TutorialStage4Flow::Arm() {
  AbstractFlow::Arm();
  // Also completes when the upgrade can't be made, as the mask would otherwise lead to a button
  // that is of no use.
  if (Player().IsItemEquiped(FrogShortCode) || !CanUpgrade()) return Complete();
  LeadToItem(Constants::Tutorial::UpgradeZider, ShopItemCategory::Characters, FrogShortCode, kScrollSeconds,
             [this] { OnPopup(); });
}

bool TutorialStage4Flow::CanUpgrade() {
  const ShopDataManager& shop = *ShopDataManager::Instance();
  const ShopItemPtr frog = shop.TryGetItem(FrogShortCode);
  // The item is tested before it is dereferenced. Coins equal to the cost are enough: at a cost of
  // 500, 500 passes and 499 doesn't.
  return frog && shop.IsShopItemUpgradePossible(*frog) &&
         Player().Coins.Value() >= Characters::GetUpgradeCost(FrogShortCode);
}

void TutorialStage4Flow::OnPopup() {
  ScreenMaskInstance::Instance()->ClearHoles();
  CharactersController::Instance()->infoPopup->SetScreenMaskOnUpgradeButton();
  ReceiveSingleMessage<ItemUpgradingMessage>([this] { OnUpgrading(); });
  ReceiveSingleMessage<ItemUpgradedMessage>([this] { LeadToEquip([this] { OnEquipping(); }); });
}

void TutorialStage4Flow::OnUpgrading() {
  namespace Keys = Constants::SessionStats::Tutorial;
  ScreenMaskInstance::Instance()->Hide();
  // Saved without waiting for the equipping, so a game closed after this point doesn't ask for the
  // upgrade again.
  SaveCompletedToPrefs();
  SessionStatisticsV2& statistics = SessionStatisticsV2::Instance();
  statistics.PersistentStorage().SetBool(Keys::CompletedDuringLastSession, true);
  statistics.SessionStorage().StopTimer(Keys::TutorialSessionDuration);
}

void TutorialStage4Flow::OnEquipping() {
  // A player who is on a slope by then needs the standard flow there.
  const Stream<> onASlope = Broker::Receive<RunSceneStartedMessage>().AsUnit();
  // The spin gets 4.5 seconds unless a run scene starts sooner. First makes sure that Finish runs
  // once, even if both happen.
  Rx::Timer(kSpinSeconds).AsUnit().Merge(onASlope).First().Subscribe(UntilDisabled(), [this] { Finish(); });
}

void TutorialStage4Flow::Finish() {
  // The list may be gone when a run scene brought us here. The farewell is then left out, but the
  // flow still completes.
  if (const auto list = CharactersController::Instance()) {
    list->SetEquipEffect(CharactersController::EquipEffect::NoSpin);
    list->SetScrollLock(false);
    PopupText::ShowNotice(Constants::Tutorial::ReadyForMountains, kFarewellSeconds);
  }
  Complete();
}

}  // namespace Pelmar::Core::inline Flows
