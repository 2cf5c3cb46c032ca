/*
 * Builds the strings and picks the colours and ranges that the game shows. Pink wraps a piece of
 * text in a colour tag, whose value comes from the palette by way of colorToHex, and the
 * leaderboard and star texts are put together from such pieces by type of level. The functions
 * keep no state; the two Message texts are made once at start-up from their amounts.
 */
#include "game/framework/Constants.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "game/framework/utils/Formatters.h"

namespace Pelmar::Constants {
namespace {

constexpr int kThousand = 1000;

std::string Pink(std::string_view text, std::string_view close = "</color>") {
  return fmt::format("<color={}>{}{}", colorToHex(GetColorValue(ColorNames::Pink)), text, close);
}

}  // namespace

// Formatted while the program starts, so another file's static initialiser must not read it: it
// may still be empty then.
const std::string MaxEndurance::Message = fmt::format("Watch short video and\nadd +{0}?", FormatLives(Amount));
const std::string OutOfLives::Message = fmt::format("Watch short video and\n add +{0}?", FormatLives(Amount));

std::string Setting::Get() const { return World::Get<Application>().settings.Get(name); }

ItemRarityColors ShopItemRarityColors(ItemRarity rarity) {
  constexpr ItemRarityColors kColors[] = {{Color::Bytes(62, 215, 255), Color::Bytes(62, 215, 255)},
                                          {Color::Bytes(62, 125, 215), Color::Bytes(62, 125, 215)},
                                          {Color::Bytes(255, 109, 168), Color::Bytes(253, 123, 171)},
                                          {Color::Bytes(207, 61, 255), Color::Bytes(215, 85, 255)}};
  // The rarity's number is the row, so the rows follow the enum's order, and the clamp keeps an
  // unknown value inside the table.
  return kColors[static_cast<int>(std::clamp(rarity, ItemRarity::Common, ItemRarity::Legendary))];
}

ItemBarBounds BarBounds(ShopItemCategory category) {
  if (category == ShopItemCategory::Characters) return {{3, 5}, {1, 2}, {0.8f, 1.5f}};
  if (category == ShopItemCategory::Gear) return {{0, 0.5f}, {0, 0.2f}, {0, 0.2f}};
  return FallbackBarBounds;
}

std::string colorToHex(Color color) {
  // Clamped so that a channel stays within two digits: 0.5 gives 127.5, rounded to 128 and written
  // 80, while 1.2 gives FF.
  const auto byte = [](float channel) { return std::lround(Math::Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

std::string GetJustFileName(std::string_view address) {
  // The query goes first, as it may hold a slash. Without a "?" the whole text is kept, and
  // without a "/" rfind's npos + 1 wraps to 0, which keeps it too.
  address = address.substr(0, address.find('?'));
  return std::string(address.substr(address.rfind('/') + 1));
}

std::string GetFileHashString(std::string_view address) {
  const std::string name = GetJustFileName(address);
  // The extension stays: "a/gear_7f.bin?x=1" gives "7f.bin". A name without "_" comes back whole.
  return name.substr(name.rfind('_') + 1);
}

std::string FormatCurrency(int amount) {
  if (amount < kThousand) return std::to_string(amount);
  return amount < kThousand * kThousand ? FormatThousandths(amount, 0, 1) + "K" : "@_@";
}

std::string GetLeaderboardRankTextFormatted(int rank) { return rank > 998 ? "#999+" : fmt::format("#{}", rank); }

std::string GetLeaderboardScoreTextFormatted(LevelType levelType, int mainObj, int timeused, int score) {
  // A score of 0 shows no figures, whatever the other arguments hold.
  if (score == 0) return "/";
  const std::string seconds = FormatThousandths(timeused, 1, 2) + "S";
  const auto withTime = [&](std::string_view unit) {
    return fmt::format("{}\n<size=20><color=#3D7DB6>{}</color></size>", Pink(fmt::format("{}{}", mainObj, unit)),
                       seconds);
  };
  switch (levelType) {
    case LevelType::Endless:
    case LevelType::Distance: return withTime("M");
    case LevelType::Timetrial:
    case LevelType::Boss: return Pink(seconds);
    case LevelType::CollectItems: return withTime(" X");
    case LevelType::Checkpoints: return withTime("X");
  }
  // A level type without a case above shows its bare main figure.
  return Pink(std::to_string(mainObj));
}

std::string GetStarsAchievmentFormatted(LevelType levelType, int mainObj, int secondaryObj) {
  const auto under = [](std::string_view lead, int milliseconds) {
    // Whole seconds, cut rather than rounded: 45900 milliseconds read as 45.
    return Pink(fmt::format("{}UNDER {}S", lead, milliseconds / kThousand), "</color >");
  };
  const auto count = [&](std::string_view verb, std::string_view things) {
    return fmt::format("{} {} AND REACH FINISH LINE{}", verb, Pink(fmt::format("{} {}", mainObj, things)),
                       secondaryObj > 0 ? under(" ", secondaryObj) : "");
  };
  switch (levelType) {
    case LevelType::Timetrial: return "FINISH UNDER " + Pink(fmt::format("{}S", mainObj / kThousand));
    case LevelType::CollectItems: return count("COLLECT", "MARSHMELLOWS");
    case LevelType::Checkpoints: return count("SKI THROUGH", "GATES");
    case LevelType::Boss: return Pink("DEFEAT BOSS") + " AND REACH FINISH LINE " + under("", mainObj);
    case LevelType::Endless:
    case LevelType::Distance: return "REACH " + Pink(fmt::format("{}M", mainObj));
  }
  return GetStarsAchievmentFormatted(std::to_string(mainObj));
}

std::string GetStarsAchievmentFormatted(std::string_view score) { return "SCORE " + Pink(score); }

std::string GetAchievementFormatted(std::string_view title, std::string_view description) {
  return fmt::format("{}\n<size=26>{}</size>", title, Pink(description));
}

}  // namespace Pelmar::Constants
