/*
 * Takes a menu stage from step to step, each step subscribing to the message that brings on the
 * next. LeadToItem opens the way to the item's popup, and a stage calls LeadToEquip from there.
 * The subscriptions are tied to UntilDisabled, so disarming the stage drops those still waiting.
 */
#include "game/shell/flows/MenuStageTutorialFlow.h"

#include "engine/rx/Rx.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/shop/characters/CharactersController.h"

namespace Pelmar::Core::inline Flows {
namespace {

using Characters::CharactersController;

constexpr float kScrollSpeedFactor = 1;

ScreenMask& Mask() { return *ScreenMaskInstance::Instance(); }
CharactersController& List() { return *CharactersController::Instance(); }

template <class Message>
Stream<> FrameAfter() {
  return Broker::Receive<Message>().AsUnit().First().DelayFrame(1);
}

}  // namespace

void MenuStageTutorialFlow::ArmAsInitial() {
  AbstractFlow::ArmAsInitial();
  ReceiveSingleMessage<CoreStartMessage>([] {
    SplashScreenTaskManager& tasks = *SplashScreenTaskManager::Instance();
    tasks.EnqueueTask("Initialize character", InitializeActiveCharacterManager);
    EnqueueLoadSceneTask(tasks, "Starting game", NameOf(Mode::Menu));
  });
  // Arm is virtual, so a stage's own steps begin here, a frame after the menu has started.
  FrameAfter<MenuSceneStartedMessage>().Subscribe(UntilDisabled(), [this] { Arm(); });
}

void MenuStageTutorialFlow::LeadToItem(const std::string& text, ShopItemCategory category, const std::string& shortCode,
                                       double scrollSeconds, std::function<void()> onPopup) {
  const Subscription invitation = Say(text);
  HomeScreen::HomeScreenController::Instance()->SetScreenMaskOnButton(HomeScreen::ButtonType::Characters);
  ReceiveSingleMessage<MenuButtonClickedMessage>([] { Mask().ClearHoles(); });
  // Waits for as long as the stage is armed, so a refusal at a later step, such as an upgrade,
  // gives up too.
  ReceiveSingleMessage<ItemRefusedMessage>([this] { GiveUp(); });
  ReceiveSingleMessage<CharactersDisplayingMessage>([=, this, onPopup = std::move(onPopup)] {
    invitation.Dispose();
    // Subscribed only now, so shop data that came before the characters were displayed doesn't
    // count. The hole waits for scrollSeconds after the scroll begins, as the tile is still moving
    // until then.
    FrameAfter<ShopDataReceivedMessage>()
        .Do([category] { List().ScrollTo(category, kScrollSpeedFactor); })
        .Delay(scrollSeconds)
        .Subscribe(UntilDisabled(), [shortCode] {
          List().SetScreenMaskOnItem(shortCode);
          List().SetScrollLock(true);
        });
    FrameAfter<CharactersInfoPopupDisplaingMessage>().Subscribe(UntilDisabled(), onPopup);
  });
}

void MenuStageTutorialFlow::LeadToEquip(std::function<void()> onEquipping) {
  Mask().ClearHoles();
  List().infoPopup->SetScreenMaskOnPurchaseButton();
  List().SetEquipEffect(CharactersController::EquipEffect::Spin);
  ReceiveSingleMessage<ItemEquippingMessage>([onEquipping = std::move(onEquipping)] {
    Mask().Hide();
    List().ScrollToTop(kScrollSpeedFactor);
    onEquipping();
  });
}

Subscription MenuStageTutorialFlow::Say(const std::string& text) {
  const Subscription notice = PopupText::PopupTextManager::Instance()->DisplayAndStay(text, 0, 0);
  const Subscription said = Subscription::Within(UntilDisabled());
  // The notice goes when the caller disposes the returned subscription or when the stage is
  // disarmed, whichever is first.
  said.OnEnd([notice] { notice.Dispose(); });
  return said;
}

void MenuStageTutorialFlow::GiveUp() {
  Mask().Hide();
  // The list may not exist at this point, and completing must not depend on it.
  if (const auto list = CharactersController::Instance()) {
    list->SetEquipEffect(CharactersController::EquipEffect::NoSpin);
    list->SetScrollLock(false);
  }
  Complete();
}

}  // namespace Pelmar::Core::inline Flows
