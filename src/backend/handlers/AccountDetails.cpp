/*
 * Builds the large reply that gives the game a player's state along with the rule tables it needs.
 * AccountDetails collects the player's own values, lets the helpers add their sections to the same
 * data object, and nests that object as scriptData beside the balances and goods. The tables come
 * from the rules alone and are the same for every player. An item's level and its cards travel in
 * separate maps, both keyed by the item's code.
 */
#include <cmath>

#include "backend/handlers/Handlers.h"

namespace Pelmar::Backend {
namespace {

constexpr int kBackendVersion = 1;
// AddItems looks these up by slot number, so their order must match the slots of account.worn, and
// each slot there needs a key here.
constexpr std::string_view kEquipmentKeys[] = {"Character",   "GearSlot",     "Hatslot",
                                               "GlassesSlot", "BackpackSlot", "GlovesSlot"};

// Rounds to four decimals, so that interpolated bonuses go out as short numbers: 0.123456 becomes
// 1234.56, then 1235, then 0.1235.
double Tidy(double bonus) { return std::round(bonus * 10'000) / 10'000; }

Json DescribeRarities(const Rules& rules) {
  Json tables = Json::Array{};
  for (std::size_t rarity = 0; rarity < rules.rarities.size(); ++rarity) {
    Json::Array levels;
    const auto add = [&levels](const Upgrade& upgrade) {
      // The size is read before the row is added, so a row's level equals its index. Three
      // upgrades after the filler row give levels 0 to 3.
      levels.push_back(Json::Object{{"level", levels.size()},
                                    {"requiredTotal", upgrade.cards},
                                    {"upgradeCost", upgrade.coins},
                                    {"gainedXP", upgrade.exp}});
    };
    add({});  // the game indexes this table by the level itself
    for (const Upgrade& upgrade : rules.rarities[rarity]) add(upgrade);
    tables.Push(Json::Object{{"rarity", rarity}, {"startAtLevel", 1}, {"levels", std::move(levels)}});
  }
  return tables;
}

// Lists an item's bonuses by level and by stage. Unlike the rarity tables, the levels have no
// filler row, so level 1 stands at index 0.
Json DescribeItemStats(const Rules& rules, const Item& item) {
  Json levels, stages;
  const auto count = static_cast<int>(rules.UpgradesOf(item).size());
  for (int level = 0; level < count; ++level) {
    const auto bonus = [&](int stat) {
      // Runs evenly from the first level's bonus to the top one. Of five levels, the one at index
      // 2 lies at 2 / 4, so bonuses from 0.1 to 0.3 give 0.2 there. The 1.0 keeps the division
      // from being done in integers. The rules must supply at least two levels, or there is no
      // span to divide.
      return Tidy(std::lerp(item.first[stat], item.top[stat], level / (count - 1.0)));
    };
    levels.Push(Json::Object{{"speedBonus", bonus(0)}, {"rotationBonus", bonus(1)}, {"boostBonus", bonus(2)}});
  }
  // A stage's bonus is its index times the amount per stage, so the first stage adds nothing and
  // 0.02 per stage gives 0.04 at index 2. The middle value is named turnBonus here but
  // rotationBonus in the levels above.
  for (int stage = 0; stage < std::ssize(rules.stageLevels); ++stage) {
    stages.Push(Json::Object{{"minLevel", rules.stageLevels[stage]},
                             {"speedBonus", Tidy(item.perStage[0] * stage)},
                             {"turnBonus", Tidy(item.perStage[1] * stage)},
                             {"boostBonus", Tidy(item.perStage[2] * stage)}});
  }
  return Json::Object{{"shortcode", item.code}, {"rarity", item.rarity}, {"levels", levels}, {"stages", stages}};
}

void AddTables(const Rules& rules, Json& data) {
  Json itemStats, playerLevels;
  for (const Item& item : rules.items) itemStats.Push(DescribeItemStats(rules, item));
  int level = 0;
  // The level is raised before it is written, so the first entry is level 1.
  for (const int exp : rules.playerLevels) playerLevels.Push(Json::Object{{"level", ++level}, {"xp", exp}});
  data.Set("LEVEL_RARITY_DATA", DescribeRarities(rules));
  data.Set("ITEM_LEVEL_STATS", std::move(itemStats));
  data.Set("playerLevelData", std::move(playerLevels));
}

void AddItems(const Account& account, Json& data) {
  Json levels, equipment;
  // These are the items' levels; their cards go into virtualGoods in AccountDetails.
  for (const OwnedItem& item : account.items) levels.Set(item.code, item.level);
  for (std::size_t slot = 0; slot < account.worn.size(); ++slot) {
    const WornItem& worn = account.worn[slot];
    // A bare slot is still sent, with the code EMPTY, so the game finds an entry for every slot in
    // worn.
    equipment.Set(kEquipmentKeys[slot],
                  Json::Object{{"shortcode", worn.code.empty() ? "EMPTY" : worn.code}, {"stage", worn.stage}});
  }
  data.Set("inventoryStats", std::move(levels));
  data.Set("PlayerEquipData", std::move(equipment));
}

void AddBundles(const Bundles& bundles, Json& data) {
  data.Set("shopPortraits", bundles.Address("SHOP_PORTRAITS_DLC"));
  data.Set("LevelSelectorDownloadUrl", bundles.Address("LEVEL_SELECTOR_DLC"));
  data.Set("StagesBundles", Json::Object{{"Gear", bundles.Address("GEAR_DESCRIPTOR_2nd3rd_DLC")},
                                         {"Characters", bundles.Address("Characters_DESCRIPTOR_2nd3rd_DLC")},
                                         {"Accessories", bundles.Address("ACCESSORIES_DESCRIPTOR_2nd3rd_DLC")}});
}

// The fields are sent even when no prompt is set up. It is left to the game to take zeros and
// empty texts as Settings describes.
void AddUpdatePrompt(const Settings& settings, Json& data) {
  data.Set("GAME_BUILD_VERSION", settings.latestBuild);
  data.Set("BACKEND_VERSION", kBackendVersion);
  data.Set("MIN_VALID_GAME_BUILD_VERSION", settings.minimumBuild);
  data.Set("FORCE_UPDATE_POPUP_MESSAGE", settings.forcedUpdateMessage);
  data.Set("UPDATE_POPUP_MESSAGE", settings.updateMessage);
  data.Set("UPDATE_POPUP_INTERVAL", settings.updateIntervalSeconds);
}

}  // namespace

// NextLifeIn is a wait in seconds, with -1 for full lives, whereas LastLifeGainedTime is a point
// in time.
Json DescribeLives(const Player& player) {
  return Json::Object{{"Lives", player.account.lives},
                      {"MaxLives", player.rules.lives.max},
                      {"NextLifeIn", player.NextLifeIn()},
                      {"LifeTimerInterval", player.rules.lives.interval},
                      {"LastLifeGainedTime", player.account.lastLifeAt}};
}

Json AccountDetails(Call& call) {
  Player& player = call.player;
  const Account& account = player.account;
  // The rules must hold at least one mountain with at least one level. This level stands in as the
  // last played one for an account that has none yet.
  const std::string& firstLevel = call.rules.mountains[0].levels[0].code;
  Json data = Json::Object{{"WOF", DescribeWheel(player)},
                           {"lastPlayedLevel", account.lastPlayedLevel.empty() ? firstLevel : account.lastPlayedLevel},
                           {"playerBestDistance", account.bestDistance},
                           {"nextGiftIn", player.NextGiftIn()},
                           {"LivesData", DescribeLives(player)},
                           {"playerLevel", Json::Object{{"level", player.PlayerLevel()}, {"xp", account.exp}}},
                           {"FirstLevelPassed", player.Progress(firstLevel).stars > 0}};
  // A negative number means there is no session number to send, so the key is left out.
  if (account.sessionNumber >= 0) data.Set("sessionNum", account.sessionNumber);
  AddDistanceRanks(call, data);
  AddItems(account, data);
  AddTables(call.rules, data);
  AddBundles(call.bundles, data);
  AddUpdatePrompt(call.settings, data);

  // Starts as an empty object, so an account without a socialId still sends externalIds, just with
  // nothing in it.
  Json externalIds = Json::Object{};
  if (!account.socialId.empty()) externalIds.Set("FB", account.socialId);
  // Wheel tickets are a balance in the account, but the game receives them among the goods, next
  // to the items' cards.
  Json goods = Json::Object{{"FORTUNE_WHEEL_TICKET", account.wheelTickets}};
  for (const OwnedItem& item : account.items) goods.Set(item.code, item.cards);
  // The id goes out as text, while the balances remain numbers.
  Json reply = Json::Object{{"userId", std::to_string(account.id)}, {"displayName", account.name},
                            {"currency1", account.coins},           {"currency2", account.gems},
                            {"externalIds", externalIds},           {"virtualGoods", goods}};
  reply.Set("scriptData", std::move(data));
  return reply;
}

}  // namespace Pelmar::Backend
