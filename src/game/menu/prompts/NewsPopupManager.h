#pragma once

#include "game/menu/prompts/DimmedPrompt.h"

namespace Pelmar {

/// Shows a piece of news on the menu until it has been closed once.
class NewsPopupManager : public DimmedPrompt {
 public:
  void showPopup();
  void closePopup();
  /// Goes to the riders' tab.
  void openShop();

  Ref<GameObject> newsPopup;
  /// Preference keys: of this piece of news, and of the one before it.
  std::string newsid = "news127shown";
  std::string prevnewsid = "news126shown";

 protected:
  void Awake() override;
};

}  // namespace Pelmar
