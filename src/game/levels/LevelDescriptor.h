#pragma once

#include "game/levels/Level.h"
#include "game/levels/LevelResult.h"

namespace Pelmar::Core::inline Levels {

// PENDING(run): only what the hub needs so far.
class LevelDescriptor : public Component {
 public:
  virtual Map::LevelType LevelType() const = 0;
  virtual void PerformOverrides(const Map::Level& level) = 0;

  std::string LevelName;
  std::string LevelShortcode;
  std::string CommonAssetBundleUrl;
  std::string LevelAssetBundleUrl;
  std::vector<SpritePtr> BackgroundParallaxImages;
};

}  // namespace Pelmar::Core::inline Levels
