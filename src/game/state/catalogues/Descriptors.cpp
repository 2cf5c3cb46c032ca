/*
 * Looks up what an item's short code stands for and builds what is drawn: character instances,
 * gear parts, accessory placements and stage textures. StageTexturesFile::Load reads a downloaded
 * list into plain entries, calling StageTexture for each named picture. GetStageTexture then picks
 * one by index, so a texture's position in its list is its stage.
 */
#include "game/state/catalogues/Descriptors.h"

#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "game/framework/loading/JsonFile.h"

namespace Pelmar::Core::inline Descriptors {

CharacterSetupScript& CharactersDescriptor::CreateInstance(
    std::string_view shortCode, GameObject& container, const Template<CharacterSetupScript>& overrideTemplate) const {
  // An override wins before the short code is looked up, so an unknown code throws only without
  // one.
  if (overrideTemplate) return Instantiate(overrideTemplate, container);
  const Character* entry = Item(shortCode);
  if (!entry) throw std::invalid_argument(fmt::format("there is no character '{}'", shortCode));
  return Instantiate(entry->CharacterSetupScript, container);
}

const AccessoryTRansformForSpecificSharacter* CharacterAccesory::GetTransformsForSpecificCharacter(
    std::string_view character) const {
  // The first match wins. The pointer leads into this vector, so it lasts only while the vector is
  // unchanged.
  for (const auto& placement : MappedTRansforms) {
    if (placement.characterShortcode == character) return &placement;
  }
  return nullptr;
}

const GearComponent* Gear::TryGetValue(GearComponentType type) const {
  for (const GearComponent& component : Components) {
    if (component.Type == type) return &component;
  }
  return nullptr;
}

const ObjectTemplate& CharactersRedboxDescriptor::GetRandomCharacter() const {
  // With no figures, at() throws whatever index was drawn.
  return Characters.at(Random::Range(0, static_cast<int>(Characters.size())));
}

TexturePtr StageTexture(std::string png, std::string name) {
  // The size is read at once, before the bytes are moved into the callback below; the pixels wait
  // for the first draw.
  const auto [width, height] = Image::ReadSize(png, name);
  return std::make_shared<Texture>(
      width, height,
      [png = std::make_shared<const std::string>(std::move(png)), name = std::move(name)] {
        return Image::DecodePng(*png, name);
      },
      std::function<float()>(), TextureOptions{.smooth = false});
}

std::shared_ptr<StageTexturesFile> StageTexturesFile::Load(AssetSource& source, std::string_view file) {
  const auto catalogue = std::make_shared<StageTexturesFile>();
  const Json lists = ReadJsonFile(source, file);
  // Its one list is named after the kind of item.
  if (lists.Members().empty()) return catalogue;
  for (const Json& item : lists.Members().front().second.Items()) {
    IStageTexturesProvider& entry = catalogue->entries.emplace_back();
    // An entry without a code gets an empty one, which Item() never finds.
    entry.shortCode = item["shortCode"].AsString().value_or("");
    for (const Json& stage : item["stageTextures"].Items()) {
      const std::string name = stage.AsString().value_or("");
      // An empty name still takes its place as null, so later stages keep their index: "",
      // "a.png", "b.png" puts a.png at stage 1, and the lookup across catalogues passes over stage
      // 0 here.
      entry.stageTextures.push_back(name.empty() ? nullptr : StageTexture(source.Read(name), name));
    }
  }
  return catalogue;
}

}  // namespace Pelmar::Core::inline Descriptors

namespace Pelmar::Utils {

TexturePtr TexturesArrayExtensions::GetStageTexture(const std::vector<TexturePtr>& textures, int stage) {
  // With three textures, stage 5 gives index 2 and stage -1 gives index 0. The empty case must be
  // ruled out first, as clamp needs its upper bound not to be below the lower.
  return textures.empty() ? nullptr : textures[std::clamp(stage, 0, static_cast<int>(textures.size()) - 1)];
}

}  // namespace Pelmar::Utils
