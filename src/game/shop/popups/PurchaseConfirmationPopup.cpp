/*
 * Fills a confirmation dialog from its arguments and runs the given command on consent. The close
 * button is bound for as long as the component is enabled, the other handlers only from Display
 * until Hide.
 */
#include "game/shop/popups/PurchaseConfirmationPopup.h"

#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::Core {

void PurchaseConfirmationPopup::OnEnable() {
  closeButton->Clicked().Subscribe(UntilDisabled(), [this] { Hide(); });
}

void PurchaseConfirmationPopup::Display(const Args& args) {
  disposables.Clear();
  FadeIn(*canvas);
  message->text = args.Message;
  header->text = args.Header.empty() ? DefaultHeader : args.Header;
  purchaseButtonText->text = args.ButtonText.empty() ? DefaultPurchaseButtonText : args.ButtonText;
  icon->sprite = args.Icon;
  icon->SetEnabled(args.Icon != nullptr);
  itemName->Object().SetActive(!args.ItemName.empty());
  itemName->text = args.ItemName;
  livesContainer->SetActive(args.Lives.has_value());
  if (args.Lives) livesAmount->text = std::to_string(*args.Lives);

  const ReactiveCommand<>& command = args.OnPurchaseCommand;
  // Follows the command while the popup is open, so the button can lock and unlock under the
  // player's eyes.
  command.CanExecute().Subscribe(disposables, [this](bool allowed) { purchaseButton->interactable = allowed; });
  purchaseButton->Clicked().Subscribe(disposables, [this, command] {
    // Hiding comes first, so that a command which displays this popup again doesn't have it closed
    // right after.
    Hide();
    command.Execute();
  });
  infoIcon->Object().SetActive(args.InfoAction != nullptr);
  if (args.InfoAction) infoIcon->Clicked().Subscribe(disposables, args.InfoAction);
}

void PurchaseConfirmationPopup::Hide() {
  // Now and not after the fade, during which the buttons can still be hit.
  disposables.Clear();
  FadeOut(*canvas);
}

}  // namespace Pelmar::Core
