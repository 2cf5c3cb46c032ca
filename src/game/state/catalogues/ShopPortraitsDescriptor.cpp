/*
 * Keeps the shop's pictures as PNG bytes and turns each into a sprite on demand. Load reads all
 * the bytes up front, and Get decodes one picture, then answers from the stored sprite.
 */
#include "game/state/catalogues/ShopPortraitsDescriptor.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/framework/loading/JsonFile.h"

namespace Pelmar::Core::inline Descriptors {

std::shared_ptr<ShopPortraitsDescriptor> ShopPortraitsDescriptor::Load(AssetSource& source, std::string_view file) {
  const auto descriptor = std::make_shared<ShopPortraitsDescriptor>();
  const Json groups = ReadJsonFile(source, file);
  for (const auto& [group, items] : groups.Members()) {
    for (const Json& item : items.Items()) {
      // The group's name is not kept, so a short code must be unique across all groups, not just
      // within its own.
      const auto [entry, isNew] = descriptor->itemPortraits.try_emplace(item["itemShortcode"].AsString().value_or(""));
      if (!isNew) throw AssetError(fmt::format("{}: {} is repeated", file, entry->first));
      for (const Json& name : item["itemSprites"].Items()) {
        entry->second.push_back({source.Read(name.AsString().value_or(""))});
      }
    }
  }
  return descriptor;
}

SpritePtr ShopPortraitsDescriptor::Get(std::string_view shortCode, int stage) const {
  const auto found = itemPortraits.find(shortCode);
  if (found == itemPortraits.end() || stage < 0 || stage >= std::ssize(found->second)) return nullptr;
  Picture& picture = found->second[stage];
  // The bytes are taken out before decoding, so each picture is tried only once. If that yields no
  // sprite, later calls return null without another attempt.
  if (std::string png = std::exchange(picture.png, {}); !png.empty()) {
    Guarded([&] { picture.sprite = Sprite::FromPng(std::move(png), found->first); });
  }
  return picture.sprite;
}

}  // namespace Pelmar::Core::inline Descriptors
