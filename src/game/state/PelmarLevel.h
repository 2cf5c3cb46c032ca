#pragma once

#include "engine/assets/Bundle.h"
#include "game/levels/Level.h"

namespace Pelmar::Core {

/// The level that is loaded: its kind's component, its bundles and its backdrops.
struct PelmarLevel {
  PelmarLevel(std::string shortCode, std::string commonBundleUrl, std::string bundleURL)
      : ShortCode(std::move(shortCode)), CommonBundleURL(std::move(commonBundleUrl)), BundleURL(std::move(bundleURL)) {}

  /// Completes when the bundles are gone.
  Stream<> Dispose(bool unloadCommonBundle);

  std::string ShortCode;
  Ref<LevelDescriptor> Descriptor;
  std::string CommonBundleURL;
  /// The mountain's.
  BundlePtr CommonBundle;
  std::string BundleURL;
  BundlePtr Bundle;
  /// An entry may be null.
  std::vector<SpritePtr> BackgroundSprites;
};

using PelmarLevelPtr = std::shared_ptr<PelmarLevel>;

}  // namespace Pelmar::Core
