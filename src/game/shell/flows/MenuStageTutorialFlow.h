#pragma once

#include "game/framework/Constants.h"
#include "game/shell/flows/AbstractFlow.h"

namespace Pelmar::Core::inline Flows {

/// A stage of the onboarding that begins in the menu. One that can't be done completes, so that nobody is left behind
/// the mask.
class MenuStageTutorialFlow : public AbstractFlow {
 public:
  void ArmAsInitial() override;

 protected:
  /// Points at the characters tab, then at the item's tile; `onPopup` follows once its popup is open.
  void LeadToItem(const std::string& text, ShopItemCategory category, const std::string& shortCode,
                  double scrollSeconds, std::function<void()> onPopup);
  /// In the open popup. `onEquipping` follows with the mask gone.
  void LeadToEquip(std::function<void()> onEquipping);
  /// It stays until it is disposed, or the stage ends.
  Subscription Say(const std::string& text);
  /// Lifts the mask, and completes.
  void GiveUp();
};

}  // namespace Pelmar::Core::inline Flows
