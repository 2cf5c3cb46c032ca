#pragma once

#include "base/Json.h"
#include "engine/assets/Bundle.h"
#include "game/levels/LevelDescriptor.h"

namespace Pelmar::Scenes {

/// Makes `root`, which bears the level's code, the level that `description` tells of (docs/levels.md).
/// Throws AssetError.
LevelDescriptor& BuildLevel(GameObject& root, const Json& description, AssetSource& mountain);

/// For `BundleTemplates`. The mountain's bundle has to be loaded.
void BuildLevelFromBundle(GameObject& root, const Json& description, const BundlePtr& bundle);

}  // namespace Pelmar::Scenes
