#pragma once

#include "engine/assets/AssetSource.h"
#include "engine/render/Atmosphere.h"
#include "game/framework/Game.h"

namespace Pelmar::Scenes {

/// A mountain's light, fog and weather; by default a sunny winter day.
struct MountainLook {
  /// From the mountain's common bundle.
  static MountainLook Read(const AssetSource& source);

  Atmosphere atmosphere;
  /// What drifts through the air: how many a second, and their colour.
  float flakes = 0;
  Color flakeColor = Color::White();
};

/// `root` goes along with the camera.
void AddWeather(GameObject& root, const MountainLook& look);

}  // namespace Pelmar::Scenes
