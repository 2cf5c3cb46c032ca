/*
 * Builds a Rules from economy.json and the level files it names, checking each part as it is read.
 * The readers fill one shared Rules, and their order matters. The player rules come first, because
 * the mountains are checked against the exp per star and the player levels. Items come before
 * mountains, because a level's reward may be an item, and the codes are compared once all are in.
 * A broken rule throws, and each Within on the way out adds where it happened.
 */
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include "backend/Fields.h"
#include "backend/rules/Rules.h"
#include "base/Files.h"

namespace Pelmar::Backend {
namespace fs = std::filesystem;
namespace {

// The place in this list is the stored rarity and the index into Rules::rarities and a chest's
// odds, so the order matters.
constexpr std::string_view kRarityNames[] = {"Common", "Rare", "Epic", "Legendary"};
// In the order of LevelKind, as the index is cast to it.
constexpr std::string_view kKindNames[] = {"Endless", "Timetrial", "CollectItems", "Checkpoints", "Distance", "Boss"};
// In the order of EndScreenMode, whose last value, Lives, has no name here and so cannot be asked
// for by the file.
constexpr std::string_view kEndScreenNames[] = {"Friends", "Reward", "Objectives", "Global"};

void Require(bool holds, std::string_view rule) {
  if (!holds) throw std::runtime_error(std::string(rule));
}

/// Puts `place` in front of whatever goes wrong in `read`.
void Within(std::string_view place, const std::function<void()>& read) {
  try {
    read();
  } catch (const std::runtime_error& error) {
    // Nested places read from the outside in, as in "economy.json: levels/x.json: each star is
    // harder than the one before". Other kinds of exception pass through without a place.
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

// Strictly: the search looks for a neighbour that is not greater, so 1, 3, 3 fails. An empty list
// or a single number passes.
bool Rises(const std::vector<int>& numbers) {
  return std::adjacent_find(numbers.begin(), numbers.end(), std::greater_equal<>()) == numbers.end();
}

Range ReadRange(Fields in, std::string_view key) {
  const std::vector<int> bounds = in.Ints(key, 2);
  // Equal bounds are allowed and make a fixed amount.
  Require(bounds[0] <= bounds[1], "a range starts with its lower bound");
  return {bounds[0], bounds[1]};
}

Chest ReadChest(Fields owner) {
  const Fields in = owner.Object("chest");
  Chest chest{ReadRange(in, "coins"), ReadRange(in, "gems"), ReadRange(in, "cards"), in.Int("draws", 0, 20),
              in.Ints("odds", std::size(kRarityNames))};
  // Checking the lower bounds is enough, since ReadRange has already made sure that the upper ones
  // are no smaller.
  Require(chest.coins.least > 0 && chest.cards.least > 0, "a chest holds at least one coin, and one card a draw");
  return chest;
}

Bonus ReadBonus(Fields in, std::string_view key) {
  const std::vector<double> numbers = in.Numbers(key, 3);
  return {numbers[0], numbers[1], numbers[2]};
}

// The code is read before Within, which needs it to name the item in errors. `perStage` comes from
// the section, so all items of a slot share it.
Item ReadItem(Fields in, Slot slot, const Bonus& perStage) {
  Item item{.code = in.Text("code"), .slot = slot, .perStage = perStage};
  Within(item.code, [&] {
    item.name = in.Text("name");
    item.description = in.Text("description");
    item.rarity = in.Choice("rarity", kRarityNames);
    item.coins = in.IntOr("coins", 0);
    item.gems = in.IntOr("gems", 0);
    item.unlocksAt = in.IntOr("unlocksAt", 1, 1);
    item.wheelWeight = in.IntOr("wheel", 0);
    item.first = ReadBonus(in, "first");
    item.top = ReadBonus(in, "top");
    // Zero stands for no price in that currency. Both may be zero, and the item is then not for
    // sale.
    Require(item.coins == 0 || item.gems == 0, "an item has one price");
  });
  return item;
}

void ReadItems(Fields in, Rules& rules) {
  rules.stageLevels = in.Ints("stageLevels", 3);
  Require(rules.stageLevels[0] == 1 && Rises(rules.stageLevels), "stage levels rise from 1");
  for (std::size_t rarity = 0; rarity < rules.rarities.size(); ++rarity) {
    Within(kRarityNames[rarity], [&] {
      const Fields table = in.Object("rarities").Object(kRarityNames[rarity]);
      const std::vector<int> cards = table.Ints("cards");
      // Coins and exp are asked for in the length of `cards`, so one index fits all three lists
      // below.
      const std::vector<int> coins = table.Ints("coins", cards.size()), exp = table.Ints("exp", cards.size());
      Require(cards[0] == 1 && Rises(cards), "cards rise from 1");
      // There is one entry for each item level. Stage levels of 1, 5 and 10 therefore need at
      // least ten entries in every rarity, or an item of that rarity could never reach its last
      // stage.
      Require(std::ssize(cards) >= rules.stageLevels.back(), "the last stage is out of reach");
      // Index 0 is item level 1, as UpgradesOf promises.
      for (std::size_t i = 0; i < cards.size(); ++i) rules.rarities[rarity].push_back({cards[i], coins[i], exp[i]});
    });
  }
  for (std::size_t slot = 0; slot < kSlotNames.size(); ++slot) {
    const Fields section = in.Object("items").Object(kSlotNames[slot]);
    for (const Fields item : section.Objects("goods")) {
      // The cast relies on kSlotNames being in the order of Slot.
      rules.items.push_back(ReadItem(item, static_cast<Slot>(slot), ReadBonus(section, "perStage")));
    }
  }
}

// Reads what all packs have in common and leaves the rest to `readRest`, a plain function pointer,
// so the lambdas passed in cannot capture anything.
std::vector<Pack> ReadPacks(Fields owner, std::string_view key, void (*readRest)(Fields, Pack&)) {
  std::vector<Pack> packs;
  for (const Fields in : owner.Objects(key)) {
    // This reference holds only until the next emplace_back, which may move the packs, so it must
    // not be kept past this round.
    Pack& pack = packs.emplace_back(Pack{.code = in.Text("code"), .name = in.Text("name")});
    Within(pack.code, [&] { readRest(in, pack); });
  }
  return packs;
}

void ReadShop(Fields economy, Rules& rules) {
  rules.gemPacks = ReadPacks(economy, "gemPacks", [](Fields in, Pack& pack) {
    pack.productId = in.Text("productId");
    // What the player gets. `gems` is a price, and stays 0 for these packs.
    pack.amount = in.Int("amount", 1);
  });
  rules.coinPacks = ReadPacks(economy, "coinPacks", [](Fields in, Pack& pack) {
    pack.gems = in.Int("gems", 1);
    pack.amount = in.Int("amount", 1);
  });
  rules.livesPacks = ReadPacks(economy, "livesPacks", [](Fields in, Pack& pack) {
    pack.gems = in.IntOr("gems", 0);
    pack.amount = in.Int("amount", 1, 1000);
    pack.unlimited = in.Flag("unlimited");
  });
  rules.presents = ReadPacks(economy, "presents", [](Fields in, Pack& pack) {
    pack.gems = in.Int("gems", 1);
    pack.chest = ReadChest(in);
  });
  rules.giftInterval = economy.Object("timedGift").Int("interval", 1);
  rules.timedGift = ReadChest(economy.Object("timedGift"));
  rules.videoGift = ReadChest(economy.Object("videoGift"));

  const Fields wheel = economy.Object("wheel");
  rules.wheel.price = wheel.Int("price", 1);
  // At most 7 of the 8 slots, so that at least one is left for coins.
  rules.wheel.itemSlots = wheel.Int("itemSlots", 1, Rules::kWheelSlots - 1);
  for (const Fields in : wheel.Objects("coins"))
    rules.wheel.coins.push_back({in.Int("amount", 1), in.Int("weight", 1)});
}

void ReadPlayerRules(Fields in, Rules& rules) {
  const Fields start = in.Object("start"), lives = in.Object("lives"), runs = in.Object("runs");
  // Filled by position, here and for `lives`: the values must follow the order of the members in
  // Rules.h. Two swapped numbers would still compile.
  rules.start = {start.Text("character"), start.Text("gear"), start.Int("coins"), start.Int("gems"),
                 start.Int("wheelTickets")};
  rules.lives = {lives.Int("max", 1),          lives.Int("interval", 1),     lives.Int("few"),
                 lives.Int("mostPerVideo", 1), lives.Int("videosPerWindow"), lives.Int("videoWindow", 1)};
  rules.runs = {.expPerStar = runs.Int("expPerStar", 1, 10'000),
                .coinsPerStar = runs.Int("coinsPerStar", 0, 10'000),
                .skipCoins = runs.Int("skipCoins"),
                .skipStars = runs.Int("skipStars", 2, 3),
                .winsBeforeRatePrompt = runs.Int("winsBeforeRatePrompt"),
                .topSpeed = runs.Int("topSpeed", 1),
                .coinsPerMetre = runs.Int("coinsPerMetre", 1),
                .spareMetres = runs.Int("spareMetres")};
  // The braces above leave this list empty, so it has to be filled after them.
  for (const int mode : runs.Choices("endScreensAfterWins", kEndScreenNames)) {
    rules.runs.endScreensAfterWins.push_back(static_cast<EndScreenMode>(mode));
  }
  rules.playerLevels = in.Ints("playerLevels");
  // Starting from 0 puts a player without any exp on level 1, not 0.
  Require(rules.playerLevels[0] == 0 && Rises(rules.playerLevels), "player levels rise from 0");
}

void ReadLevelHead(Fields in, Level& level) {
  using enum LevelKind;
  level.name = in.Text("name");
  level.kind = static_cast<LevelKind>(in.Choice("kind", kKindNames));
  std::vector<int> stars = in.Ints("stars", 3);
  std::copy(stars.begin(), stars.end(), level.stars.begin());
  // In timed levels less is better, so the file lists falling times and only this copy is turned
  // round for the check. With 60000, 50000 and 40000, a time of 45000 earns two stars.
  if (level.IsTimed()) std::reverse(stars.begin(), stars.end());
  // The first is now the smallest for every kind, so all three are above zero.
  Require(stars[0] > 0 && Rises(stars), "each star is harder than the one before");

  if (level.kind != Endless) level.length = in.Int("length", 1);
  if (level.kind == Distance) Require(level.length == level.stars[2], "the finish line is the third star");
  // A time trial ends at the slowest time that still earns a star.
  if (level.kind == Timetrial) level.timeLimit = level.stars[0];
  if (level.kind == CollectItems || level.kind == Checkpoints) {
    // At least as many as the third star asks for, or it could not be won.
    level.targets = in.Int("targets", level.stars[2]);
    level.timeLimit = in.IntOr("timeLimit", 0);
  }
  if (level.kind == Boss) {
    level.bossLives = in.Int("bossLives", 1);
    // No shorter than the slowest star time, so that every star fits into the limit.
    level.timeLimit = in.Int("timeLimit", level.stars[0]);
  }
}

// Reads the level's entry in economy.json, then its own file. `rules` must already hold the items.
Level ReadLevel(Fields in, const fs::path& folder, const Rules& rules) {
  Level level{.code = in.Text("code"), .free = in.Flag("free"), .comingSoon = in.Flag("comingSoon")};
  // Checked before the code becomes part of a path below.
  Require(Files::IsPlainName(level.code), "a level's code is a plain file name");
  level.bonusCoins = in.IntOr("bonusCoins", 0);
  if (in.Has("reward")) {
    level.reward = in.Text("reward");
    level.quantity = in.Int("quantity", 1);
    Require(level.reward == kCoinsCode || level.reward == kGemsCode || rules.FindItem(level.reward),
            "unknown reward " + level.reward);
  }
  // A level still to come needs no file. It keeps the default kind, Distance, and stars of zero.
  if (level.comingSoon) {
    level.name = in.Text("name");
    return level;
  }
  const std::string file = fmt::format("levels/{}.json", level.code);
  Within(file, [&] { ReadLevelHead(Fields(Json::Parse(Files::Read(folder / file), true)), level); });
  return level;
}

void ReadMountains(Fields economy, const fs::path& folder, Rules& rules) {
  std::string previous;
  // The exp that all stars of the playable levels so far would bring. Endless levels add nothing.
  int expOnOffer = 0;
  for (const Fields in : economy.Objects("mountains")) {
    const Fields squish = in.Object("squish");
    Mountain mountain{in.Text("code"), in.Text("name"), squish.Number("min"), squish.Number("correction"),
                      squish.Int("base", 2)};
    const int unlocksAt = in.Int("unlocksAt", 1);
    // Keeps a player from getting stuck before a mountain. Ten levels at 10 exp a star offer 300,
    // which is player level 3 if the levels start at 0, 100, 250 and 400, so the next mountain may
    // ask for 3 at most. Nothing is on offer before the first mountain, which must therefore open
    // at level 1.
    Require(unlocksAt <= rules.PlayerLevelAt(expOnOffer), "the stars before " + mountain.code + " cannot unlock it");
    for (const Fields entry : in.Objects("levels")) {
      Level& level = mountain.levels.emplace_back(ReadLevel(entry, folder, rules));
      Require(level.kind != LevelKind::Endless, level.code + " cannot be endless");
      // The chain runs on from one mountain to the next. A level still to come is hung on it but
      // does not carry it: if b in a, b, c is such a level, both b and c open after a.
      level.opensAfter = previous;
      level.unlocksAt = unlocksAt;
      if (level.comingSoon) continue;
      previous = level.code;
      // Three stars at no more than 10,000 exp add at most 30,000 a level, so an int has room for
      // over 70,000 levels.
      expOnOffer += static_cast<int>(level.stars.size()) * rules.runs.expPerStar;
    }
    mountain.endless = ReadLevel(in.Object("endless"), folder, rules);
    // This also rules out an endless level that is still to come, since it would have kept the
    // default kind.
    Require(mountain.endless.kind == LevelKind::Endless, mountain.endless.code + " must be endless");
    // Counted from 1, so 3 means levels[2]; the upper bound keeps the index inside the list.
    const int after = in.Int("endlessAfter", 1, static_cast<int>(mountain.levels.size()));
    mountain.endless.opensAfter = mountain.levels[after - 1].code;
    mountain.endless.unlocksAt = unlocksAt;
    rules.mountains.push_back(std::move(mountain));
  }
}

// One set for items, packs and levels, so a code is unique across all of them. FindItem and
// FindLevel return the first match and would hide a second one.
void CheckCodes(const Rules& rules) {
  std::set<std::string> codes;
  const auto add = [&](const std::string& code) { Require(codes.insert(code).second, code + " occurs twice"); };
  for (const Item& item : rules.items) add(item.code);
  for (const auto* packs : {&rules.gemPacks, &rules.coinPacks, &rules.livesPacks, &rules.presents}) {
    for (const Pack& pack : *packs) add(pack.code);
  }
  for (const Mountain& mountain : rules.mountains) {
    add(mountain.endless.code);
    for (const Level& level : mountain.levels) add(level.code);
  }
  const Item *character = rules.FindItem(rules.start.character), *gear = rules.FindItem(rules.start.gear);
  // The null checks come first, as an unknown code finds no item whose slot could be read.
  Require(character && character->slot == Slot::Character && gear && gear->slot == Slot::Gear,
          "a player starts with a character and gear");
}

}  // namespace

// Returns a complete Rules or throws; a half-filled one never gets out.
Rules Rules::Load(const fs::path& folder) {
  Rules rules;
  Within("economy.json", [&] {
    const Json economy = Json::Parse(Files::Read(folder / "economy.json"), true);
    const Fields in(economy);
    ReadPlayerRules(in, rules);
    ReadItems(in, rules);
    ReadShop(in, rules);
    ReadMountains(in, folder, rules);
    CheckCodes(rules);
  });
  return rules;
}

}  // namespace Pelmar::Backend
