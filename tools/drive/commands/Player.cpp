/*
 * Answers with two copies of the player's progress side by side: `shown` is gathered from the
 * game's own objects, `stored` comes through the backend console. The driver isn't used, so no
 * frame is asked for between the two readings.
 */
#include <algorithm>

#include "drive/Commands.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"

namespace Pelmar::Drive {
namespace {

/// So that the two copies can be compared as they are printed.
Json SortedByKey(const Json& object) {
  Json::Object members = object.Members();
  std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return members;
}

Json ShownItems() {
  Json items = Json::Object{};
  const auto shop = ShopDataManager::Instance();
  // Walks the enum by number up to Gloves, so a category declared after Gloves would be left out.
  // Without a shop the loop doesn't start and the answer is an empty object.
  for (int category = 0; shop && category <= static_cast<int>(ShopItemCategory::Gloves); ++category) {
    for (const ShopItemPtr& item : shop->GetCategory(static_cast<ShopItemCategory>(category))) {
      if (!item->IsOwned) continue;
      const int level = Core::Player().GetItemData(item->ShortCode).Level;
      items.Set(item->ShortCode, Json::Object{{"cards", item->Quantity.Value()}, {"level", level}});
    }
  }
  return SortedByKey(items);
}

// A level without stars is left out instead of being listed with 0. Without a selector the object
// is empty.
Json ShownStars() {
  Json stars = Json::Object{};
  const auto selector = Hub().LevelSelector();
  if (!selector) return stars;
  for (const Map::LevelsTheme& theme : selector->Themes) {
    for (const Map::LevelPtr& level : theme.Levels) {
      if (level->Initialized && level->NumStars > 0) stars.Set(level->ShortCode, level->NumStars);
    }
  }
  return SortedByKey(stars);
}

Json Shown() {
  const PlayerRemoteData& player = Core::Player();
  return Json::Object{{"coins", player.Coins.Value()}, {"gems", player.Gems.Value()}, {"lives", player.Lives.Value()},
                      {"level", player.Level.Value()}, {"exp", player.Exp.Value()},   {"items", ShownItems()},
                      {"stars", ShownStars()}};
}

Json Stored() {
  Json stored = Services::BackendConsole(World::Get<Services::BackendConnection>()).Stored();
  // Only these two members are put in order; the shown side sorts the same two, so a difference in
  // order alone doesn't look like a difference in content.
  return stored.Set("items", SortedByKey(stored["items"])).Set("stars", SortedByKey(stored["stars"]));
}

}  // namespace

Json Commands::Player(Driver&, Arguments& arguments) {
  arguments.End();
  return Json::Object{{"shown", Shown()}, {"stored", Stored()}};
}

}  // namespace Pelmar::Drive
