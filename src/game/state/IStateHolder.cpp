/*
 * Resolves an item's short code and stage to a picture from the hub's catalogues. The three plain
 * stage getters differ only in the descriptor list they hand to `GetStageTexture`; an embedded
 * accessory needs its own entry looked up first, and a portrait needs a descriptor that may not be
 * loaded yet.
 */
#include "game/state/IStateHolder.h"

namespace Pelmar::Core {

SpritePtr IStateHolder::Portrait(std::string_view shortCode, int stage) const {
  return ShopPortraitsDescriptor() ? ShopPortraitsDescriptor()->Get(shortCode, stage) : nullptr;
}

TexturePtr IStateHolder::GetCharacterStageTexture(std::string_view shortCode, int stage) const {
  return GetStageTexture(CharactersDescriptors(), shortCode, stage);
}

TexturePtr IStateHolder::GetAccessoryStageTexture(std::string_view shortCode, int stage) const {
  return GetStageTexture(AccessoriesDescriptors(), shortCode, stage);
}

TexturePtr IStateHolder::GetGearStageTexture(std::string_view shortCode, int stage) const {
  return GetStageTexture(GearDescriptors(), shortCode, stage);
}

TexturePtr IStateHolder::GetEmbededAccessoryStateTexture(std::string_view shortCode, int stage) const {
  const EmbeddedCharacterAccessory* gloves = EmbeddedAccessoriesDescriptor().Item(shortCode);
  return gloves ? GetStageTexture(gloves->stageTextures, stage) : nullptr;
}

}  // namespace Pelmar::Core
