#pragma once

#include <map>
#include <stdexcept>

#include "engine/assets/AssetSource.h"
#include "engine/render/Material.h"
#include "game/framework/Game.h"

namespace Pelmar {
namespace Engine {
class Mesh;
}
class CharacterSetupScript;
using ObjectTemplate = std::function<void(GameObject& root)>;
}  // namespace Pelmar

/// The catalogues that say what an item's short code looks like.
namespace Pelmar::Core::inline Descriptors {

/// An item's look at each stage, from 0. The game ships the first; the others come in a catalogue of their own.
struct IStageTexturesProvider {
  std::string shortCode;
  std::vector<TexturePtr> stageTextures;
};

/// A stage's look from a PNG file's bytes. Every item has several and few are ever worn, so each is decoded only when
/// it is first drawn. Throws AssetError, which mentions `name`, unless the bytes begin as a PNG file does.
TexturePtr StageTexture(std::string png, std::string name);

/// Entries by short code.
template <class T>
class AbstractDescriptor {
 public:
  AbstractDescriptor() = default;
  /// Throws std::invalid_argument for a repeated short code.
  explicit AbstractDescriptor(std::vector<T> entries) {
    for (T& entry : entries) {
      const std::string shortCode = entry.shortCode;
      if (!data.emplace(shortCode, std::move(entry)).second) throw std::invalid_argument(shortCode + " is repeated");
    }
  }

  /// Null for an empty or unknown code.
  const T* Item(std::string_view shortCode) const {
    const auto found = data.find(shortCode);
    return found == data.end() || shortCode.empty() ? nullptr : &found->second;
  }
  bool ContainsKey(std::string_view shortCode) const { return data.contains(shortCode); }

 private:
  std::map<std::string, T, std::less<>> data;
};

/// Parts a full entry into the one that ships with the game and the one with its later stages.
template <class T>
std::pair<T, T> Split(T full) {
  T later;
  later.shortCode = full.shortCode;
  later.stageTextures = full.stageTextures;
  later.stageTextures.resize(3);
  later.stageTextures.front() = nullptr;
  full.stageTextures.resize(1);
  return {std::move(full), std::move(later)};
}

struct Character : IStageTexturesProvider {
  Template<Pelmar::CharacterSetupScript> CharacterSetupScript;
};

class CharactersDescriptor : public AbstractDescriptor<Character> {
 public:
  using AbstractDescriptor::AbstractDescriptor;
  /// At the container's origin. Throws std::invalid_argument for an unknown code without an override.
  CharacterSetupScript& CreateInstance(std::string_view shortCode, GameObject& container,
                                       const Template<CharacterSetupScript>& overrideTemplate = {}) const;
};

struct AccessoryTRansformForSpecificSharacter {
  std::string characterShortcode;
  Vec3 mappedPos{0};
  Vec3 mappedEulerRot{0};
  Vec3 mappedScale{1};
};

struct CharacterAccesory : IStageTexturesProvider {
  /// Null when it isn't made for that rider.
  const AccessoryTRansformForSpecificSharacter* GetTransformsForSpecificCharacter(std::string_view character) const;

  ObjectTemplate model;
  std::string accessoryName;
  std::string slotName;
  std::vector<AccessoryTRansformForSpecificSharacter> MappedTRansforms;
};
using AccessoriesDescriptor = AbstractDescriptor<CharacterAccesory>;

enum class GearComponentType { Ski, Poles, Board };

struct GearComponent {
  GearComponentType Type = GearComponentType::Ski;
  /// Skinned to the bones that every rider has.
  std::shared_ptr<Engine::Mesh> Mesh;
  std::vector<Material> Materials;
};

struct Gear : IStageTexturesProvider {
  /// Null when it has no such part.
  const GearComponent* TryGetValue(GearComponentType type) const;

  ObjectTemplate Preview;
  std::vector<GearComponent> Components;
  bool UseSki = false;
  bool UseBoard = false;
};
using GearDescriptor = AbstractDescriptor<Gear>;

/// Gloves, which are drawn on the rider's own model. All their stages ship with the game.
struct EmbeddedCharacterAccessory : IStageTexturesProvider {
  ObjectTemplate Preview;
};
using EmbeddedAccessoriesDescriptor = AbstractDescriptor<EmbeddedCharacterAccessory>;

/// The figures that stand beside the track.
struct CharactersRedboxDescriptor {
  /// Throws std::out_of_range when there are none.
  const ObjectTemplate& GetRandomCharacter() const;

  std::vector<ObjectTemplate> Characters;
};

/// A downloaded catalogue of later stages.
struct StageTexturesFile {
  static std::shared_ptr<StageTexturesFile> Load(AssetSource& source, std::string_view file);

  std::vector<IStageTexturesProvider> entries;
};

}  // namespace Pelmar::Core::inline Descriptors

namespace Pelmar::Utils::inline TexturesArrayExtensions {

/// The stage is clamped; null only without textures.
TexturePtr GetStageTexture(const std::vector<TexturePtr>& textures, int stage);

/// From the first catalogue that has exactly that stage; else the nearest stage in the first.
template <class Descriptor>
TexturePtr GetStageTexture(const std::vector<Descriptor>& descriptors, std::string_view shortCode, int stage) {
  for (const Descriptor& descriptor : descriptors) {
    const auto* entry = descriptor.Item(shortCode);
    if (entry && stage >= 0 && stage < std::ssize(entry->stageTextures) && entry->stageTextures[stage]) {
      return entry->stageTextures[stage];
    }
  }
  const auto* base = descriptors.empty() ? nullptr : descriptors.front().Item(shortCode);
  return base ? GetStageTexture(base->stageTextures, stage) : nullptr;
}

}  // namespace Pelmar::Utils::inline TexturesArrayExtensions
