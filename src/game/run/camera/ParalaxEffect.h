#pragma once

#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class UiImage;
}
class AutoCamModified;

/// The flat backdrop behind the track: a sky, and layers that shift as the camera moves.
class ParalaxEffect : public Component {
 public:
  struct Layer {
    Ref<UiImage> image;
    /// Against the layer before it.
    float modifier = 1;
  };

  /// Takes the rig's world x and y.
  void UpdateParalaxLayers(Vec2 cameraOffset);
  /// The first is the sky. Layers without a picture are hidden.
  void SwapImages(const std::vector<SpritePtr>& newImages);
  /// Layer 0 is the sky.
  void SetupLayer(std::size_t layerIndex, const SpritePtr& newImage);

  Ref<AutoCamModified> acMod;
  Ref<UiImage> Bg;
  std::vector<Layer> layers;
  /// The shift when the rig is at its limit.
  float L1maxHorizontalOffset = 65;

 private:
  void Start() override;

  float shiftPerUnit = 0;
};

class MainParalax : public BehaviourSingleton<MainParalax> {
 public:
  Ref<ParalaxEffect> paralaxEffect;
};

}  // namespace Pelmar
