#pragma once

#include "engine/ui/RectTransform.h"
#include "game/framework/Game.h"

namespace Pelmar {

class AutoCamModified;

/// Two rows of mountains that slide sideways without end, each made of two pictures that take turns.
class InfiniteParallax : public Component {
 public:
  static constexpr float kFarWidth = 900;
  static constexpr float kNearWidth = 1024;

  void UpdateParalaxLayers(Vec2 cameraOffset);

  Ref<AutoCamModified> acMod;
  /// The far row, and the near one.
  Ref<RectTransform> L1, L11, L2, L22;
  /// How far the far row has moved when the camera is at its left limit.
  float L1maxHorizontalOffset = 65;
  float L1modifier = 1;
  float L2modifier = 1;

 private:
  void Start() override;

  float shiftPerUnit = 0;
  float L1_offset = 0;
  float L11_offset = kFarWidth;
  float L2_offset = 0;
  float L22_offset = kNearWidth;
};

}  // namespace Pelmar
