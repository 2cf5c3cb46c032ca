/*
 * Reads the level catalogue from a JSON file into themes, then finds themes and levels by short
 * code. Load stores the authored data alone; Name and BundleURL arrive later through
 * LevelsTheme::Initialize. A level takes its theme's colours when LevelSelector::TryGetLevel finds
 * it, so a level fetched straight from a theme may not have them yet.
 */
#include "game/levels/LevelSelector.h"

#include "engine/assets/Url.h"
#include "engine/ui/Sprite.h"
#include "game/framework/loading/JsonFile.h"
#include "game/framework/loading/JsonValues.h"

namespace Pelmar::Map {
namespace {

// The flag records whether the JSON gave a colour, and is false for a null value.
ColorOverride ReadOverride(const Json& json) { return {!json.IsNull(), ReadColor(json)}; }

SpritePtr ReadSprite(const Json& json) { return json.IsNull() ? nullptr : Sprite::Find(json.AsString().value_or("")); }

LevelPtr ReadLevel(const Json& json) {
  const auto level = std::make_shared<Level>();
  level->ShortCode = json["shortCode"].AsString().value_or("");
  level->Position = ReadVec3(json["position"]);
  level->RewardPosition = ReadVec3(json["rewardPosition"]);
  level->backgroundColor = ReadOverride(json["backgroundColor"]);
  level->borderColor = ReadOverride(json["borderColor"]);
  level->textColor = ReadOverride(json["textColor"]);
  level->Background = ReadSprite(json["background"]);
  level->Icon = ReadSprite(json["icon"]);
  return level;
}

}  // namespace

void LevelsTheme::Initialize(std::string name, std::string bundleUrl) {
  Name = std::move(name);
  BundleURL = std::move(bundleUrl);
}

// Compares codes in list order, so with duplicate codes the first level wins.
LevelPtr LevelsTheme::TryGetLevel(std::string_view shortCode) const {
  for (const LevelPtr& level : Levels) {
    if (level->ShortCode == shortCode) return level;
  }
  return nullptr;
}

std::string LevelsTheme::ToString() const {
  return fmt::format("Theme Name: {0}, BundleURL: {1}, ShortCode: {2}, Levels: {3}", Name, Url::ForLog(BundleURL),
                     ShortCode, Levels.size());
}

std::shared_ptr<LevelSelector> LevelSelector::Load(AssetSource& source, std::string_view file) {
  const auto selector = std::make_shared<LevelSelector>();
  const Json catalogue = ReadJsonFile(source, file);
  for (const Json& json : catalogue["themes"].Items()) {
    // The values follow the field order of LevelsTheme. Swapping two Color fields there would
    // still compile but mix up the colours.
    LevelsTheme theme{json["shortCode"].AsString().value_or(""), ReadColor(json["backgroundColor"]),
                      ReadColor(json["borderColor"]), ReadColor(json["textColor"]),
                      ReadColor(json["snowExplosionColor"])};
    for (const Json& level : json["levels"].Items()) theme.Levels.push_back(ReadLevel(level));
    selector->Themes.push_back(std::move(theme));
  }
  return selector;
}

// The pointer leads into the Themes vector, so adding or removing themes can leave it dangling.
LevelsTheme* LevelSelector::TryGetTheme(std::string_view shortCode) {
  for (LevelsTheme& theme : Themes) {
    if (theme.ShortCode == shortCode) return &theme;
  }
  return nullptr;
}

LevelPtr LevelSelector::TryGetLevel(std::string_view shortCode) const {
  for (const LevelsTheme& theme : Themes) {
    const LevelPtr level = theme.TryGetLevel(shortCode);
    if (!level) continue;
    // Though the method is const, this changes the shared level itself. The flag keeps a level
    // that is already initialized from being set up again.
    if (!level->Initialized) level->Initialize(theme.BackgroundColor, theme.BorderColor, theme.TextColor);
    return level;
  }
  return nullptr;
}

}  // namespace Pelmar::Map
