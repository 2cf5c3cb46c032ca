/*
 * Credits the rewards of finished runs to the local player, then works out which steps the overlay
 * has to play. Crediting comes first, as it also tells whether a won item is new, which the badge
 * shows. The step builders return nothing when their reward, level or map badge is lacking. They
 * measure badges on the map, so the map's controller and view must exist when Display is called.
 * When the view's stream emits, the overlay is hidden.
 */
#include "game/menu/levelcompleted/LevelCompletedController.h"

#include "engine/input/Screen.h"
#include "engine/rx/Broker.h"
#include "game/levels/LevelSelector.h"
#include "game/menu/levelcompleted/LevelCompletedView.h"
#include "game/menu/map/MapController.h"
#include "game/menu/map/MapView.h"
#include "game/shell/flows/Messages.h"
#include "game/state/StateHolder.h"
#include "game/store/ShopDataManager.h"

namespace Pelmar::LevelCompleted {

using LevelDetails::LevelDetailsBadgeModel;
using Model = LevelCompletedModel;

namespace {

constexpr float kAboveTheScreen = 200;

void Add(ReactiveProperty<int>& balance, int amount) { balance.Set(balance.Value() + amount); }

void ApplyExp(const ServerStarsReward& reward) {
  // The level is the new value itself, with 0 for no change, while the experience is a gain to be
  // added.
  if (reward.newPlayerLevel > 0) Player().Level.Set(reward.newPlayerLevel);
  Add(Player().Exp, reward.gainedXP);
}

void ApplyBalances(const ServerEndRewards& rewards) {
  const ServerPathReward& path = rewards.pathReward;
  ApplyExp(rewards.starsReward);
  // Path coins and extra coins add up: 100 from the path and 50 extra raise the balance by 150.
  if (path.shortCode == Constants::CoinsReward) Add(Player().Coins, path.quantity);
  if (path.shortCode == Constants::GemsReward) Add(Player().Gems, path.quantity);
  Add(Player().Coins, rewards.extraCoins);
}

/// Whether they are of an item that the player didn't have before.
bool ApplyCards(const PendingEndRewards::Run& run) {
  const ServerPathReward& reward = run.Rewards.pathReward;
  ShopDataManager& shop = *ShopDataManager::Instance();
  const ShopItemPtr item = shop.TryGetItem(reward.shortCode);
  // A code the shop doesn't know has no cards to credit and doesn't count as new.
  if (!item) return false;
  // If the catalogue already counts these cards, the item is new when it holds no more than were
  // won: 5 held after winning 5 is new, 8 is not. Otherwise the cards are still to be added, so
  // IsOwned tells of the time before; it must be read before IncQuantity.
  const bool isNew = run.CardsInCatalogue ? item->Quantity.Value() <= reward.quantity : !item->IsOwned;
  if (isNew) Player().InitializeItemLevel(reward.shortCode);
  if (!run.CardsInCatalogue) shop.IncQuantity(reward.shortCode, reward.quantity);
  return isNew;
}

Map::LevelRewardBadgeModel GetLevelRewardViewModel(const std::string& shortCode, int quantity, bool isNew) {
  const SpritePtr portrait = Hub().Portrait(shortCode);
  const bool currency = shortCode == Constants::CoinsReward || shortCode == Constants::GemsReward;
  // A currency's picture takes the background's place and any other reward's the icon's, so the
  // two are never both set.
  return {.Background = currency ? portrait : nullptr,
          .Icon = currency ? nullptr : portrait,
          .IsNew = isNew,
          .Quantity = fmt::format("x{}", quantity)};
}

Ref<Map::LevelBadgeView> MapBadge(const std::string& shortCode) {
  return Map::MapController::Instance()->View().GetLevelBadgeView(shortCode);
}

std::optional<Model::CurrentLevelStep> GetCurrentLevel(const PendingEndRewards& pending, LevelCompletedView& view) {
  const ServerStarsReward& reward = pending.EndRewards.starsReward;
  const Map::LevelPtr level = Hub().LevelSelector()->TryGetLevel(pending.LevelShortCode);
  const auto badge = MapBadge(pending.LevelShortCode);
  // The step needs stars to show, a level to draw and a badge on the map to fly to.
  if (reward == ServerStarsReward() || !level || !badge) return std::nullopt;
  RectTransform& target = badge->RectTransform();
  // The scale brings the overlay's badge to the width of the one on the map: 120 there against 300
  // here gives 0.4.
  return Model::CurrentLevelStep{LevelDetailsBadgeModel::Of(level->Icon, level->NumStars), target.ScreenRect().Center(),
                                 target.Size().x / view.levelDetailsBadge->RectTransform().Size().x, reward.gainedXP};
}

std::optional<Model::RewardStep> GetPathReward(const std::string& levelShortCode,
                                               const std::optional<Map::LevelRewardBadgeModel>& reward,
                                               LevelCompletedView& view) {
  const auto badge = MapBadge(levelShortCode);
  if (!reward || !badge) return std::nullopt;
  RectTransform& target = badge->Reward().RectTransform();
  return Model::RewardStep{*reward, target.ScreenRect().Center(),
                           target.Size().x / view.levelRewardBadgeView->RectTransform().Size().y};
}

std::optional<Model::RewardStep> GetCoinsReward(int extraCoins) {
  if (extraCoins <= 0) return std::nullopt;
  // The coins have no badge on the map, so they leave past the top edge: on a screen of 1080 by
  // 1920 the target is (540, 2120).
  return Model::RewardStep{GetLevelRewardViewModel(Constants::CoinsReward, extraCoins, false),
                           {Screen::Size().x / 2, Screen::Size().y + kAboveTheScreen}};
}

std::optional<Model::NewLevelStep> GetNewLevel(const std::string& shortCode, LevelCompletedView& view) {
  const Map::LevelPtr level = Hub().LevelSelector()->TryGetLevel(shortCode);
  const auto badge = MapBadge(shortCode);
  if (!level || !badge) return std::nullopt;
  RectTransform& target = badge->RectTransform();
  // A level just unlocked is drawn without stars.
  return Model::NewLevelStep{LevelDetailsBadgeModel::Of(level->Icon, 0), target.ScreenRect().Center(),
                             target.Size().x / view.newLevelDetailsBadge->RectTransform().Size().x, level->MapName};
}

}  // namespace

void LevelCompletedController::Display(const PendingEndRewards& pendingEndRewards) {
  // Stars, extra coins and the unlocked level are shown from here, whereas the balances are
  // credited run by run below.
  const ServerEndRewards& rewards = pendingEndRewards.EndRewards;
  std::optional<Map::LevelRewardBadgeModel> firstPathReward;
  for (const PendingEndRewards::Run& run : pendingEndRewards.Runs) {
    // A run already in the balances would be counted twice. Cards have a flag of their own, so
    // ApplyCards is called either way.
    if (!run.InBalances) ApplyBalances(run.Rewards);
    const bool isNew = ApplyCards(run);
    // Just the first path reward gets a step; those of later runs are credited without one.
    if (const ServerPathReward& path = run.Rewards.pathReward; !firstPathReward && path != ServerPathReward())
      firstPathReward = GetLevelRewardViewModel(path.shortCode, path.quantity, isNew);
  }
  // Coins alone are no occasion for the overlay.
  if (rewards.unlockedLevel.empty() && rewards.starsReward == ServerStarsReward() && !firstPathReward) return;

  // Without this, the end of an earlier display could hide the new one.
  playing.Clear();
  view->Display({GetCurrentLevel(pendingEndRewards, *view),
                 GetPathReward(pendingEndRewards.LevelShortCode, firstPathReward, *view),
                 GetCoinsReward(rewards.extraCoins), GetNewLevel(rewards.unlockedLevel, *view)})
      .Subscribe(playing, [this] { Hide(); });
}

void LevelCompletedController::Hide() {
  // Goes out before the fade starts, while IsShown still holds.
  Broker::Publish<LevelCompletedHidingMessage>();
  view->Hide();
}

bool LevelCompletedController::IsShown() const { return view->Object().ActiveSelf(); }

}  // namespace Pelmar::LevelCompleted
