/*
 * Shifts the backdrop's layers with the camera and swaps their pictures. Index 0 means Bg, and
 * index i means layers[i - 1].
 */
#include "game/run/camera/ParalaxEffect.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/run/camera/AutoCamModified.h"

namespace Pelmar {

// With a left limit of -20 and an offset of 65 this is -3.25, so the rig at -20 shifts by 65.
void ParalaxEffect::Start() { shiftPerUnit = acMod->leftLimit != 0 ? L1maxHorizontalOffset / acMod->leftLimit : 0; }

void ParalaxEffect::UpdateParalaxLayers(Vec2 cameraOffset) {
  if (!Object().ActiveInHierarchy()) return;
  Vec2 offset = cameraOffset * shiftPerUnit;
  // The modifiers multiply up in list order: two of 0.5 move the second layer by a quarter.
  for (const Layer& layer : layers) layer.image->Rectangle().SetAnchoredPosition(offset *= layer.modifier);
}

void ParalaxEffect::SwapImages(const std::vector<SpritePtr>& newImages) {
  if (newImages.empty()) return;
  for (std::size_t i = 0; i <= layers.size(); ++i) SetupLayer(i, i < newImages.size() ? newImages[i] : nullptr);
}

void ParalaxEffect::SetupLayer(std::size_t layerIndex, const SpritePtr& newImage) {
  if (layerIndex > layers.size()) return;
  UiImage& image = layerIndex == 0 ? *Bg : *layers[layerIndex - 1].image;
  image.sprite = newImage;
  image.Object().SetActive(newImage != nullptr);
}

}  // namespace Pelmar
