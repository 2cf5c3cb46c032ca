#pragma once

#include <memory>

#include "game/framework/GameTypes.h"

namespace Pelmar::Core::inline Levels {
class LevelDescriptor;
}

namespace Pelmar::Map {

struct ColorOverride {
  std::optional<Engine::Color> Color() const { return override ? std::optional(color) : std::nullopt; }
  /// Whatever the flag says.
  operator std::optional<Engine::Color>() const { return color; }

  bool override = false;
  Engine::Color color;
};

struct LevelStar {
  std::string ToString() const;

  int Threshold = 0;
  bool Done = false;
};

struct PathReward {
  bool Claimable = false;
  bool Claimed = false;
  /// An item's, or "COINS_WON" or "GEMS_WON".
  std::string ShortCode;
  int Quantity = 0;
};

/// Reshapes the player's speed stat for a level.
struct Squish {
  /// Min + log(Correction + value) to the base `Base`; `value` itself where that has no meaning.
  float Apply(float value) const;
  std::string ToString() const;

  float Min = 0;
  float Base = 0;
  float Correction = 0;
};

/// What the backend's map data says of a level. Times are in milliseconds.
struct LevelState {
  Color themeBackgroundColor;
  Color themeBorderColor;
  Color themeTextColor;
  Color themeHumpsColor;
  std::string ThemeBundleURL;
  std::string Name;
  /// The label on the map; empty for an endless level.
  std::string MapName;
  std::string BundleURL;
  Map::LevelType LevelType = Map::LevelType::Endless;
  bool ComingSoon = false;
  bool Unlocked = false;
  int NumStars = 0;
  std::vector<LevelStar> Starts;
  /// Locked until the player reaches level `UnlocksAt`.
  bool TempLocked = false;
  int UnlocksAt = 0;
  /// In the unit of the kind's main objective. Meaningless unless `HasThresholds()`.
  int Star1 = 0;
  int Star2 = 0;
  int Star3 = 0;
  int BossLifes = 0;
  /// 0 or less for none.
  int TimeConstraint = 0;
  std::optional<Map::PathReward> PathReward;
  std::optional<Map::Squish> Squish;
};

/// A level of the catalogue: its authored place on the map, and what the backend has filled in.
struct Level : LevelState {
  static constexpr int kStars = 3;

  void Initialize(LevelState fromBackend);
  /// For a level that the backend did not fill.
  void Initialize(Color themeBackground, Color themeBorder, Color themeText);

  bool HasThresholds() const { return Starts.size() >= kStars; }
  Color BackgroundColor() const { return backgroundColor.Color().value_or(themeBackgroundColor); }
  Color BorderColor() const { return borderColor.Color().value_or(themeBorderColor); }
  Color TextColor() const { return textColor.Color().value_or(themeTextColor); }
  Color HumpsColor() const { return themeHumpsColor; }
  bool operator==(const Level& other) const { return ShortCode == other.ShortCode; }
  std::size_t GetHashCode() const { return std::hash<std::string>()(ShortCode); }
  std::string ToString() const;

  std::string ShortCode;
  /// Of its badge and its path reward's, in the map's units.
  Vec2 Position;
  Vec2 RewardPosition;
  ColorOverride backgroundColor;
  ColorOverride borderColor;
  ColorOverride textColor;
  SpritePtr Background;
  SpritePtr Icon;
  /// Set for a level that ships inside the game and needs no bundles.
  Template<Core::LevelDescriptor> LevelDescriptor;
  bool Initialized = false;
};

/// Shared by the catalogue and the screens, so that all see a change.
using LevelPtr = std::shared_ptr<Level>;

}  // namespace Pelmar::Map
