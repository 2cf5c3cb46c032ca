/*
 * Fills the item popup and answers its buttons and stage tiles. A request to show an item is first
 * sorted by the item's type; one that may be shown becomes a model built from the catalogue entry,
 * the item's stats and the player's data. The popup then reports back through two subscriptions
 * that last until it hides. A tapped stage is written to the player's data straight away, and the
 * stat bars are worked out from that stored stage, so the write has to come before the bars.
 */
#include "engine/rx/Broker.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/ItemFacts.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Characters {
namespace {

// Any code with neither prefix, clothing and gloves included, comes out as "Accessory".
std::string TypeTextOf(const std::string& shortCode) {
  if (IsCharacterShortCode(shortCode)) return "Character";
  return IsGearShortCode(shortCode) ? "Gear" : "Accessory";
}

// A stage is locked while the item's level is below its minLevel: with minLevel 5, level 4 gives
// Locked and level 5 gives Regular.
CharactersItemStageView::Model GetStageViewModel(const std::string& shortCode, int currentStage, int itemLevel,
                                                 const ServerItemLevelStats::Stage& stage, int index) {
  const CharactersItemStageView::Model model(Hub().Portrait(shortCode, index), index,
                                             itemLevel < stage.minLevel ? StageState::Locked : StageState::Regular);
  model.SetSelected(index == currentStage);
  return model;
}

void AddStages(CharactersInfoPopup::Model& model, const OwnedItemData& data) {
  if (!data.ItemLevelStats || data.ItemLevelStats->stages.size() < 2) return;
  const auto& stages = data.ItemLevelStats->stages;
  const ItemData stored = Player().GetItemData(model.ShortCode);
  // Highest stage first, and the popup lays out its tiles in the order of this list. The index is
  // signed so that the loop can end at -1.
  for (int index = static_cast<int>(stages.size()) - 1; index >= 0; --index) {
    model.Stages.push_back(GetStageViewModel(model.ShortCode, stored.Stage, stored.Level, stages[index], index));
    // A stored stage outside the list leaves SelectedStage at its default of 0 and no tile
    // selected.
    if (index == stored.Stage) model.SelectedStage = index;
  }
  if (data.ExpGained >= 1) model.UpgradeGivesText = fmt::format(Constants::UpgradeGives, data.ExpGained);
}

// Writes through fields that copies of a model share, so it works on a const model and also moves
// the bars of a popup that is already showing a copy.
void SetBars(const CharactersInfoPopup::Model& model, bool isOwned) {
  const ItemStats bars = GetItemStatsProgress(model.ShortCode, isOwned);
  model.SpeedProgress->Set(bars.Speed);
  model.ControlProgress->Set(bars.Turn);
  model.BoostProgress->Set(bars.Boost);
}

}  // namespace

std::string CharactersController::GetHeader(const ShopItem& item, int level) {
  return fmt::format("{} lv. {}", item.Name, level);
}

void CharactersController::DisplayItemInfoPopup(const std::string& shortCode) {
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  if (!item) throw std::invalid_argument("Cannot find virtual good for short code '" + shortCode + "'");
  switch (GetItemType(*item)) {
    // Currency3Cost is what GetItemType compares with the player's level, so it is also the level
    // to announce.
    case ItemType::Locked: return Broker::Publish(Menu::EmitUnlockAtMessage{item->Currency3Cost});
    case ItemType::RewardItem: PopupText::ShowNotice(Constants::UnlockByPlayingGame); return;
    case ItemType::ComingSoon:
    case ItemType::Unknown: return;
    default: break;
  }

  infoPopup->SetModel(GetInfoModel(*item));
  // A visible popup still has both subscriptions and just takes the new model; subscribing again
  // would handle each tap twice.
  if (infoPopup->IsVisible()) return;
  infoPopup->AddExternalDisposable(infoPopup->Display().Subscribe(
      UntilDestroyed(), [this](const CharactersInfoPopup::Result& result) { CharactersInfoPopupResult(result); }));
  infoPopup->AddExternalDisposable(infoPopup->StageClicked().Subscribe(
      UntilDestroyed(), [this](const Ref<CharactersItemStageView>& tile) { CharactersInfoPopupStageClicked(*tile); }));
}

CharactersInfoPopup::Model CharactersController::GetInfoModel(const ShopItem& item) const {
  const std::string& code = item.ShortCode;
  const ItemType type = GetItemType(item);
  // DisplayItemInfoPopup lets only Selected, Purchasable and Owned through, so whatever isn't
  // Purchasable counts as owned here.
  const bool owned = type != ItemType::Purchasable, selected = type == ItemType::Selected;
  // Without stats this is a default OwnedItemData, whose Max is true: an owned item then reads
  // "Max" and has no upgrade button.
  const OwnedItemData data = GetOwnedItemData(code);
  const CardProgress progress = owned ? GetOwnedItemProgress(data) : GetUnownedItemProgress(code);
  const int level = GetItemLevel(code, owned);
  const int upgradeCost = data.ItemLevelStats ? GetUpgradeCost(level, *data.ItemLevelStats) : 0;
  const ItemRarity rarity = GetItemRarity(code);
  const auto when = [](bool condition, ButtonState state) { return condition ? state : ButtonState::Default; };
  // Indexes the sprite arrays below, which must therefore keep the order of CardProgressColor.
  // Yellow comes only with Max, when the arrow is hidden, so its arrow sprite can be empty.
  const int tone = static_cast<int>(progress.ProgressColor);

  CharactersInfoPopup::Model model{
      .ShortCode = code,
      .DisplayUpgradeProgress = true,
      .Icon = GetItemImage(code),
      .Header = GetHeader(item, level),
      .TypeText = TypeTextOf(code),
      .ProgressText = progress.Text,
      .RarityText = std::string(NameOf(rarity)),
      .RarityColor = Constants::ShopItemRarityColors(rarity).Background,
      .LevelProgress = progress.Value,
      .PurchaseButtonText = selected ? Constants::ShopSelectedText
                            : owned  ? Constants::ShopSelectText
                                     : FormatCost(item),
      .PurchaseButtonState = when(selected, ButtonState::Disabled),
      .UpgradeButtonText = fmt::format(R"(<sprite="currency" name="coins"> {})", upgradeCost),
      .UpgradeButtonState = when(!owned || data.Max, ButtonState::Hidden) |
                            when(data.Quantity < data.NextLevelQuantityRequired, ButtonState::Disabled),
      .ProgressSprite = std::array{blueProgress, greenProgress, goldProgress}[tone],
      .ArrowSprite = std::array{blueArrow, greeArrow, SpritePtr()}[tone],
      .DisplayArrow = !data.Max,
      .AnimateArrow = progress.Value == 1};
  SetBars(model, owned);
  AddStages(model, data);
  return model;
}

void CharactersController::CharactersInfoPopupResult(const CharactersInfoPopup::Result& result) {
  const std::string& code = result.Model.ShortCode;
  switch (result.Type) {
    case CharactersInfoPopup::ResultType::Close:
      infoPopup->Hide();
      RefreshItemView(code);
      break;
    case CharactersInfoPopup::ResultType::Upgrade: UpgradeItem(code); break;
    case CharactersInfoPopup::ResultType::Purchase: PurchaseItem(code); break;
  }
  // A tapped stage is stored even if the player is only looking, so an item that isn't equipped
  // goes back to stage 0 after a result.
  if (!Player().IsItemEquiped(code)) Player().SetItemStage(code, 0);
}

void CharactersController::CharactersInfoPopupStageClicked(const CharactersItemStageView& stageView) {
  const CharactersInfoPopup::Model& model = infoPopup->GetModel();
  const int stage = stageView.GetModel().Stage;
  if (stageView.GetModel().Is(StageState::Locked)) {
    const ServerItemLevelStats* stats = Player().FindStats(model.ShortCode);
    if (!stats) throw std::logic_error("Should never happen");
    PopupText::ShowNotice(fmt::format("Unlock at item level {}", stats->stages.at(stage).minLevel));
    return;
  }
  for (const auto& tile : infoPopup->StageViews()) tile->GetModel().SetSelected(tile.Get() == &stageView);
  Player().SetItemStage(model.ShortCode, stage);
  infoPopup->SetModelStage(stage);
  SetBars(model, ShopDataManager::Instance()->IsOwned(model.ShortCode));
}

}  // namespace Pelmar::Characters
