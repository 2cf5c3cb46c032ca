#pragma once

#include <map>

#include "engine/assets/AssetSource.h"
#include "game/framework/Game.h"

namespace Pelmar::Core::inline Descriptors {

/// The pictures of everything that can be owned or won, by short code and stage.
class ShopPortraitsDescriptor {
 public:
  /// Throws for a damaged file or a repeated short code.
  static std::shared_ptr<ShopPortraitsDescriptor> Load(AssetSource& source, std::string_view file);

  /// Null for an unknown code or stage.
  SpritePtr Get(std::string_view shortCode, int stage = 0) const;

 private:
  /// Few of the pictures are ever shown, so each is decoded when it is first asked for.
  struct Picture {
    std::string png;
    SpritePtr sprite;
  };
  using ItemPortrait = std::vector<Picture>;

  mutable std::map<std::string, ItemPortrait, std::less<>> itemPortraits;
};

}  // namespace Pelmar::Core::inline Descriptors
