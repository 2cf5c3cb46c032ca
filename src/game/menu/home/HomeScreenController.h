#pragma once

#include "game/framework/Holders.h"
#include "game/menu/home/HomeScreenMenu.h"
#include "game/menu/home/HomeViews.h"

namespace Pelmar::Core {
struct PlayerLevel;
}
namespace Pelmar::Shop {
enum class ShopSectionType;
}

namespace Pelmar::HomeScreen {

/// The frame of the menu: it fills the top and bottom panels, and shows the screen of the chosen tab.
class HomeScreenController : public BehaviourSingleton<HomeScreenController> {
 public:
  /// Starts the switch at once. The result emits a frame after every switch has ended: take its first.
  Stream<> SwitchActiveButton(ButtonType buttonType, float timeScale = 1);
  /// Switches to the shop, and jumps to that section.
  void OpenShopAt(Shop::ShopSectionType section);
  void SetScreenMaskOnButton(ButtonType buttonType);

  /// How far `exp` has come through the player's level; full at the top level.
  static float GetLevelProgress(int exp);
  static std::string GetLevelProgressLabel(int exp);
  /// The same at `level`, by the experience that each level begins at.
  static float GetLevelProgressAt(int exp, int level, const std::vector<PlayerLevel>& table);
  static std::string GetLevelProgressLabelAt(int exp, int level, const std::vector<PlayerLevel>& table);
  static std::string FormatSecondsForLifes(int seconds);
  static std::string FormatSecondsForGifts(int seconds);
  static std::string FormatFreeGiftTimeLeftTime(int seconds);

  Ref<HomeScreenMenu> menu;
  Ref<TopPanelView> topPanelView;
  Ref<BottomPanelView> bottomPanelView;
  Ref<GameObject> greeGiftTooptip;
  Ref<Button> settingsButton;
  Ref<LifesView> lifesView;
  /// The experience bar.
  Ref<RectTransform> progress;
  float progressPulseDuration = 0.15f;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void SetModels();
  void MenuActiveButtonSwitched(const HomeScreenMenuButton& button);
  void HandlPendingEndRewards();
  void OnPulseProgress();
};

}  // namespace Pelmar::HomeScreen
