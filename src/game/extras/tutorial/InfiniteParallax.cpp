/*
 * Turns the camera's offset into a shift for two rows of pictures, the near row following the far
 * one at twice its pace when its modifier is 1.
 */
#include "game/extras/tutorial/InfiniteParallax.h"

#include "game/run/camera/AutoCamModified.h"

namespace Pelmar {
namespace {

void Place(RectTransform& layer, Vec2 base, float& offset, float width) {
  constexpr float kSlack = 6;
  const float x = base.x + offset;
  layer.SetAnchoredPosition({x, base.y});
  // Takes effect at the next call: a far picture at 907 goes to about -893. The slack keeps small
  // moves to and fro from flipping it again.
  if (std::abs(x) > width + kSlack) offset -= std::copysign(2 * width, x);
}

}  // namespace

void InfiniteParallax::Start() { shiftPerUnit = L1maxHorizontalOffset / acMod->leftLimit; }

void InfiniteParallax::UpdateParalaxLayers(Vec2 cameraOffset) {
  const Vec2 far = cameraOffset * shiftPerUnit * L1modifier;
  const Vec2 near = far * 2.0f * L2modifier;
  Place(*L1, far, L1_offset, kFarWidth);
  Place(*L11, far, L11_offset, kFarWidth);
  Place(*L2, near, L2_offset, kNearWidth);
  Place(*L22, near, L22_offset, kNearWidth);
}

}  // namespace Pelmar
