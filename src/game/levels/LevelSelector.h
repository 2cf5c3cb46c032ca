#pragma once

#include "engine/assets/AssetSource.h"
#include "game/levels/Level.h"

namespace Pelmar::Map {

/// A mountain of the catalogue.
struct LevelsTheme {
  void Initialize(std::string name, std::string bundleUrl);
  /// Null when it has no such level.
  LevelPtr TryGetLevel(std::string_view shortCode) const;
  std::string ToString() const;

  std::string ShortCode;
  /// Of its levels' badges.
  Color BackgroundColor;
  Color BorderColor;
  Color TextColor;
  /// Of the bursts on its humps.
  Color SnowExplosionColor;
  /// In map order.
  std::vector<LevelPtr> Levels;
  std::string Name;
  std::string BundleURL;
};

/// Every level, by mountain. It is authored content, which the backend's map data fills in for the player.
class LevelSelector {
 public:
  static std::shared_ptr<LevelSelector> Load(AssetSource& source, std::string_view file);

  /// Null when there is none.
  LevelsTheme* TryGetTheme(std::string_view shortCode);
  LevelPtr TryGetLevel(std::string_view shortCode) const;

  /// In map order.
  std::vector<LevelsTheme> Themes;
};

/// Marks a level's place while the map is being laid out.
struct LevelPlaceholder : Component {
  std::string levelShortCode;
  std::shared_ptr<LevelSelector> levelSelector;
};

}  // namespace Pelmar::Map
