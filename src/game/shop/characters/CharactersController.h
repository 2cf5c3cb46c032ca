// The characters screen. CharactersController.cpp shows it and fills its list, CharactersControllerPopup.cpp fills the
// info popup, and CharactersControllerActions.cpp equips, buys and upgrades.
#pragma once

#include "game/framework/ui/AbstractController.h"
#include "game/shop/characters/popups/CharactersInfoPopup.h"
#include "game/shop/characters/views/CharactersGroupView.h"
#include "game/store/ShopItem.h"

namespace Pelmar::Engine {
class Camera;
class PanGesture;
}  // namespace Pelmar::Engine

namespace Pelmar::Characters {

namespace ViewAdjusters {
class AbstractViewAdjuster;
}
class CharactersGroupSelectionButton;
class CharactersInfoPopupOld;
class CharactersPurchaseEffects;
class CharactersView;
class ItemUpgradePopupPresenter;

class CharactersController : public AbstractController<CharactersController> {
 public:
  enum class EquipEffect { NoSpin, Spin };
  struct SectionViewAdjusters {
    ShopItemCategory shopItemCategory;
    std::vector<std::shared_ptr<ViewAdjusters::AbstractViewAdjuster>> viewAdjusters;
  };
  struct UpgradeResponse {
    std::string ToString() const;

    int playerLevel = 0;
    std::string shortcode;
    int level = 0;
    int gainedXP = 0;
    int upgradeCost = 0;
    PELMAR_RECORD(playerLevel, shortcode, level, gainedXP, upgradeCost)
  };

  /// Nothing is emitted on these two.
  Stream<> SectionOpened() const { return sectionOpened; }
  Stream<> SectionClosed() const { return sectionClosed; }
  Camera& ShopCamera() const;
  CharactersView& View() const;

  /// These take `speedFactor` seconds for the whole list.
  void ScrollTo(ShopItemCategory category, float speedFactor);
  void ScrollToTop(float speedFactor);
  /// Also stops the rider from being turned.
  void SetScrollLock(bool lock);
  void SetScreenMaskOnItem(const std::string& shortCode);
  /// For items that are owned already: one that is bought always spins.
  void SetEquipEffect(EquipEffect effect) { equipEffect = effect; }
  /// In the player's data only: the rider on the screen keeps what it wears.
  static void EquipItem(const std::string& shortCode);

  Ref<CharactersView> charactersView;
  Ref<Button> arButton;
  Ref<Camera> shopCamera;
  std::vector<SectionViewAdjusters> sectionViewAdjusters;
  Ref<CharactersPurchaseEffects> charactersPurchaseEffects;
  Ref<CharactersInfoPopupOld> charactersInfoPopupOld;
  Ref<CharactersInfoPopup> infoPopup;
  Ref<ItemUpgradePopupPresenter> upgradePopupPresenter;
  SpritePtr blueProgress, greenProgress, goldProgress, blueArrow, greeArrow;
  std::vector<Ref<CharactersGroupSelectionButton>> sectionButtons;

 private:
  void Awake() override;
  bool IsLoggable() const override { return true; }
  void InternalDisplay(bool wasAlreadyVisible) override;
  void InternalHide() override;

  void ShopDataResponse();
  void BindSectionButton(ShopItemCategory category);
  CharactersItemView::Model NewTileModel(const std::string& shortCode, ShopItemCategory category, ItemRarity rarity);
  std::optional<CharactersItemView::Model> GetItemViewModel(const ShopItem& item);
  CharactersItemView::Model GetUnequipItemModel(ShopItemCategory category);
  void RefreshItemView(const std::string& shortCode);
  void RefreshUnequipView(ShopItemCategory category);
  void ReplaceTile(const CharactersItemView::Model& tile);
  void OnItemClicked(const CharactersItemView& tile);
  void CharacterPan(const PanGesture& gesture);
  void ResetCharacterRotation();
  /// Shows the rider from the side that suits the category.
  void Frame(ShopItemCategory category);

  void DisplayItemInfoPopup(const std::string& shortCode);
  CharactersInfoPopup::Model GetInfoModel(const ShopItem& item) const;
  void CharactersInfoPopupResult(const CharactersInfoPopup::Result& result);
  void CharactersInfoPopupStageClicked(const CharactersItemStageView& stageView);
  static std::string GetHeader(const ShopItem& item, int level);

  void PurchaseItem(const std::string& shortCode);
  void PurchaseItemSuccess(const Json::Array& boughtItems);
  void PurchaseItemSuccess(const ShopItem& item, EquipEffect effect);
  void PurchaseItemFail(const Error& error);
  void UnequipAccessory(const std::string& slot);
  void UpgradeItem(const std::string& shortCode);
  void UpgradeItemSuccess(const Json& scriptData);
  /// `final` unless the player may simply try again.
  void UpgradeItemFailed(const std::string& reason, bool final = true);
  void OfferCurrency(bool gems);
  void CountDown(bool gems, int price);

  Bag shopViewDisposables;
  Bag shopViewModelDisposables;
  std::map<ShopItemCategory, CharactersGroupView::Model> groups;
  Tween swipeTween;
  Subject<> sectionOpened;
  Subject<> sectionClosed;
  EquipEffect equipEffect = EquipEffect::NoSpin;
  std::optional<ShopItemCategory> framedCategory;
  Subscription inputLock;
  Subscription pendingUpgrade;
  Subscription countDown;
};

}  // namespace Pelmar::Characters
