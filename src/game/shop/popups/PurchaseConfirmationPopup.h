#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Holders.h"

namespace Pelmar::Core {

/// Asks before a purchase or a rewarded video.
class PurchaseConfirmationPopup : public BehaviourSingleton<PurchaseConfirmationPopup> {
 public:
  static constexpr char DefaultHeader[] = "Purchase Confirmation";
  static constexpr char DefaultPurchaseButtonText[] = "Purchase";

  /// The texts are markup. What is empty takes its default, or isn't shown.
  struct Args {
    std::string Header;
    std::string Message;
    SpritePtr Icon;
    /// Executed at most once, and never after the popup has been closed.
    ReactiveCommand<> OnPurchaseCommand;
    std::string ButtonText;
    std::string ItemName;
    std::optional<int> Lives;
    Action InfoAction;
  };

  void Display(const Args& args);
  void Hide();

  Ref<GameObject> canvas;
  Ref<Label> header, itemName, message, purchaseButtonText, livesSign, livesAmount;
  Ref<UiImage> icon;
  Ref<Button> infoIcon, purchaseButton, closeButton;
  Ref<GameObject> livesContainer;

 protected:
  void OnEnable() override;

 private:
  Bag disposables;
};

}  // namespace Pelmar::Core
