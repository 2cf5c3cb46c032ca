/*
 * Shows the character shop, turns the shop data into tiles grouped by category, and lets a pan
 * spin the rider. Each display requests the shop data again, and ShopDataResponse rebuilds the
 * groups, the section buttons and the view's model. Later changes go through ReplaceTile, which
 * swaps a single tile inside the collection the view already holds. Two bags split the
 * subscriptions: one lasts while the screen is shown, the other until the next rebuild of the
 * tiles. Frame remembers the category the view is adjusted for, so that its adjusters can be
 * undone.
 */
#include "game/shop/characters/CharactersController.h"

#include "engine/render/Camera.h"
#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/shell/flows/Messages.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/shop/characters/ItemFacts.h"
#include "game/shop/characters/adjusters/ViewAdjusters.h"
#include "game/shop/characters/views/CharactersGroupSelectionButton.h"
#include "game/shop/characters/views/CharactersView.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::Characters {
namespace {

using Constants::ColorNames;

// Negative, so the yaw falls as the finger moves toward positive x: a pan of 40 units turns the
// rider by -10 degrees.
constexpr float kDegreesPerUnit = -0.25f;
/// Times the finger's velocity as it lets go.
constexpr float kCoastDegrees = -0.05f;
constexpr float kCoastSeconds = 0.5f;
constexpr float kTurnBackDelay = 0.3f;
constexpr float kJumpSpeedFactor = 0.5f;

GameObject* GetPlayerMeshTransform() { return ActiveCharacterManager::Instance()->GetPlayerMesh(); }

Stream<std::string> AsText(const Stream<float>& stat) {
  return stat.Select([](float value) { return fmt::format("{:.2f}", value); });
}

void MarkSelected(CharactersItemView::Model& tile) {
  tile.BracketColor = Constants::ShopSelectedItemBracketColor;
  tile.Scale = Constants::ShopSelectedItemScale;
}

void MarkUnavailable(CharactersItemView::Model& tile, std::string why) {
  tile.Text = std::move(why);
  tile.TextColor = Color::White();
  tile.Gray = true;
}

}  // namespace

void CharactersController::Awake() {
  AbstractController::Awake();
  arButton->Clicked().Subscribe(UntilDestroyed(), [] { Hub().SwitchToARMode(); });
  Displaying().Subscribe(UntilDestroyed(), [] { Broker::Publish<CharactersDisplayingMessage>(); });
}

Camera& CharactersController::ShopCamera() const { return *shopCamera; }

CharactersView& CharactersController::View() const { return *charactersView; }

void CharactersController::ScrollTo(ShopItemCategory category, float speedFactor) {
  charactersView->ScrollTo(category, speedFactor);
}

void CharactersController::ScrollToTop(float speedFactor) { charactersView->ScrollToTop(speedFactor); }

void CharactersController::SetScrollLock(bool lock) { charactersView->SetScrollLock(lock); }

void CharactersController::SetScreenMaskOnItem(const std::string& shortCode) {
  const CharactersItemView* tile = charactersView->GetItemView(shortCode);
  if (!tile) return logger.LogWarning("No tile to point at for " + shortCode);  // a mask without a hole has no way out
  ScreenMask& mask = *ScreenMaskInstance::Instance();
  mask.Display();
  mask.CreateHoleWithPaw(*tile);
}

void CharactersController::InternalDisplay(bool wasAlreadyVisible) {
  // Displaying a screen that is already visible comes here too, and a second pan subscription
  // would handle each gesture twice.
  shopViewDisposables.Clear();
  charactersView->Display();
  // A factor of 0 jumps to the top on a fresh display; a visible screen scrolls there.
  ScrollToTop(wasAlreadyVisible ? 1 : 0);
  Frame(ShopItemCategory::Characters);
  charactersView->CharacterPan().Subscribe(shopViewDisposables,
                                           [this](const Ref<PanGesture>& gesture) { CharacterPan(*gesture); });
  ActiveCharacterManager::Instance()->CreateCharacter();
  // Bound to the component and not to the display, so a reply that comes after hiding still fills
  // the list.
  ShopDataManager::Instance()->LoadShopData().Subscribe(
      UntilDestroyed(), [this] { ShopDataResponse(); }, [this](const Error& error) { logger.LogException(error); });
}

void CharactersController::InternalHide() {
  shopViewDisposables.Clear();
  swipeTween.Kill();
  Frame(ShopItemCategory::Characters);
  // An info popup left open is settled as if the player had closed it.
  if (infoPopup->IsVisible())
    CharactersInfoPopupResult({infoPopup->GetModel(), CharactersInfoPopup::ResultType::Close});
  // Bound to the component, because a timer in shopViewDisposables would be dropped if the screen
  // were shown again within the delay.
  Rx::Timer(kTurnBackDelay).Subscribe(UntilDestroyed(), [this] { ResetCharacterRotation(); });
}

void CharactersController::ShopDataResponse() {
  shopViewModelDisposables.Clear();
  for (const ShopItemCategory category : GetCategories()) {
    std::vector<CharactersItemView::Model> tiles;
    // Other categories start with a tile that takes the worn item off; a character or gear can be
    // replaced from this list but not removed.
    if (category != ShopItemCategory::Characters && category != ShopItemCategory::Gear) {
      tiles.push_back(GetUnequipItemModel(category));
    }
    for (const ShopItemPtr& item : ShopDataManager::Instance()->GetCategory(category)) {
      if (auto tile = GetItemViewModel(*item)) tiles.push_back(std::move(*tile));
    }
    BindSectionButton(category);
    // The view's copy of the groups shares this collection, so a later Set in ReplaceTile reaches
    // it without another SetModel.
    groups[category] = {GetCategoryName(category),
                        std::make_shared<ReactiveCollection<CharactersItemView::Model>>(std::move(tiles))};
  }
  charactersView->SetModel(
      {groups, AsText(Player().MaxSpeed()), AsText(Player().TurnSpeed()), AsText(Player().BoostModifier())});
}

void CharactersController::BindSectionButton(ShopItemCategory category) {
  for (const auto& button : sectionButtons) {
    if (button->Category() != category) continue;
    const ReactiveCommand<> jump;
    jump.Subscribe(shopViewModelDisposables, [this, category] {
      ScrollTo(category, kJumpSpeedFactor);
      Frame(category);
    });
    button->SetModel({jump, ShopDataManager::Instance()->GetCategoryUpdatesCount(category)});
  }
}

// Gives a tile its rarity colours, default text colour and click handler; callers add the text and
// overrides. The handler goes into shopViewModelDisposables, so a tile made by a refresh also
// lasts until the next rebuild.
CharactersItemView::Model CharactersController::NewTileModel(const std::string& shortCode, ShopItemCategory category,
                                                             ItemRarity rarity) {
  const Constants::ItemRarityColors colors = Constants::ShopItemRarityColors(rarity);
  CharactersItemView::Model tile{.ShortCode = shortCode,
                                 .ShopItemCategory = category,
                                 .RingColor = colors.Ring,
                                 .BackgroundColor = colors.Background,
                                 .TextColor = Constants::GetColorValue(ColorNames::RegularShopText),
                                 .BracketColor = Constants::ShopItemBracketColor,
                                 .ItemRarity = rarity};
  tile.ItemClickCommand.Subscribe(shopViewModelDisposables,
                                  [this](const Ref<CharactersItemView>& tapped) { OnItemClicked(*tapped); });
  return tile;
}

std::optional<CharactersItemView::Model> CharactersController::GetItemViewModel(const ShopItem& item) {
  const ItemType type = GetItemType(item);
  CharactersItemView::Model tile = NewTileModel(item.ShortCode, item.Category, GetItemRarity(item.ShortCode));
  tile.Picture = GetItemImage(item.ShortCode);
  switch (type) {
    case ItemType::Selected:
      tile.Text = Constants::ShopSelectedText;
      tile.TextColor = Constants::GetColorValue(ColorNames::SelectedShopText);
      MarkSelected(tile);
      break;
    case ItemType::Purchasable: tile.Text = FormatCost(item); break;
    case ItemType::Owned: tile.Text = Constants::ShopOwnedText; break;
    case ItemType::Locked: MarkUnavailable(tile, fmt::format("Unlock {}", item.Currency3Cost)); break;
    case ItemType::ComingSoon: MarkUnavailable(tile, Constants::ComingSoon); break;
    case ItemType::RewardItem: MarkUnavailable(tile, Constants::ShopLockedText); break;
    // No tile at all: a rebuild leaves the item out, and a refresh keeps what is there.
    case ItemType::Unknown: return std::nullopt;
  }
  // Locked and reward tiles are grayed as well, yet stay enabled.
  tile.Disabled = type == ItemType::ComingSoon;
  if (type == ItemType::Selected || type == ItemType::Owned) {
    tile.Progress = GetOwnedItemProgress(GetOwnedItemData(item.ShortCode));
    tile.AnimateArrow = tile.Progress->Value == 1;
  }
  return tile;
}

CharactersItemView::Model CharactersController::GetUnequipItemModel(ShopItemCategory category) {
  const std::string worn = Player().GetSlotContent(ToSlot(category));
  const bool empty = worn.empty() || worn == Constants::EMPTY;
  // EMPTY serves as the short code of this tile. OnItemClicked recognises it as a request to
  // unequip, and ReplaceTile finds the tile by it within its category.
  CharactersItemView::Model tile = NewTileModel(Constants::EMPTY, category, ItemRarity::Common);
  tile.Text = empty ? Constants::EMPTY : Constants::ShopUnequip;
  if (empty) MarkSelected(tile);
  return tile;
}

void CharactersController::RefreshItemView(const std::string& shortCode) {
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(shortCode);
  // Codes the shop doesn't know are ignored, so a caller may pass on a slot's former content
  // without checking it.
  if (!item) return;
  if (const auto tile = GetItemViewModel(*item)) ReplaceTile(*tile);
}

void CharactersController::RefreshUnequipView(ShopItemCategory category) { ReplaceTile(GetUnequipItemModel(category)); }

// Looks within the tile's own category, because the unequip tiles share one short code. Does
// nothing before the first ShopDataResponse, or when the list has no such tile.
void CharactersController::ReplaceTile(const CharactersItemView::Model& tile) {
  const auto group = groups.find(tile.ShopItemCategory);
  if (group == groups.end()) return;
  auto& tiles = *group->second.Items;
  for (int index = 0; index < tiles.Count(); ++index) {
    if (tiles.Items()[index].ShortCode == tile.ShortCode) return tiles.Set(index, tile);
  }
}

void CharactersController::OnItemClicked(const CharactersItemView& tile) {
  // A copy: the tile may get another on the way.
  const CharactersItemView::Model tapped = tile.GetModel();  // NOLINT(performance-unnecessary-copy-initialization)
  if (tapped.ShortCode == Constants::EMPTY) {
    UnequipAccessory(ToSlot(tapped.ShopItemCategory));
  } else {
    DisplayItemInfoPopup(tapped.ShortCode);
  }
}

void CharactersController::CharacterPan(const PanGesture& gesture) {
  GameObject* mesh = GetPlayerMeshTransform();
  if (!mesh) return;
  const Vec3 angles = mesh->EulerAngles();
  const auto turnTo = [mesh, angles](float yaw) { mesh->SetEulerAngles({angles.x, yaw, angles.z}); };
  if (gesture.State() == GestureState::Executing) {
    turnTo(angles.y + gesture.Delta().x * kDegreesPerUnit);
  } else if (gesture.State() == GestureState::Ended) {
    swipeTween.Kill();
    // Letting go at a velocity of 600 adds -30 degrees, spread over half a second and slowing down
    // toward the end.
    const float rest = angles.y + gesture.Velocity().x * kCoastDegrees;
    // The tween is tied to the mesh's life, since turnTo holds a bare pointer to it.
    swipeTween = Tween::Value(mesh->UntilDestroyed(), angles.y, rest, kCoastSeconds, turnTo).SetEase(Ease::OutQuad);
  }
}

void CharactersController::ResetCharacterRotation() {
  // Multiplying by 0 clears the yaw and keeps the other two angles.
  if (GameObject* mesh = GetPlayerMeshTransform()) mesh->SetEulerAngles(mesh->EulerAngles() * Vec3(1, 0, 1));
}

void CharactersController::Frame(ShopItemCategory category) {
  if (category == framedCategory) return;
  const auto forEachOf = [this](std::optional<ShopItemCategory> wanted, auto action) {
    for (const SectionViewAdjusters& section : sectionViewAdjusters) {
      if (section.shopItemCategory != wanted) continue;
      for (const auto& adjuster : section.viewAdjusters) (*adjuster.*action)();
    }
  };
  // Reverts the old category before applying the new one, so the two sets of adjustments don't
  // pile up. Going from Characters to Gear, exchange stores Gear and hands Characters to Revert.
  // On the first call it hands over nullopt, which matches no section, so nothing is reverted.
  forEachOf(std::exchange(framedCategory, category), &ViewAdjusters::AbstractViewAdjuster::Revert);
  forEachOf(category, &ViewAdjusters::AbstractViewAdjuster::Apply);
}

}  // namespace Pelmar::Characters
