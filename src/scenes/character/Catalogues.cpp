/*
 * Fills a ContentCatalogues from one JSON file that lists riders, gear, accessories, gloves and
 * decorations. ReadList reads the fields that all listed entries share, then passes each entry to
 * a Read function for the rest. Riders and previews are stored as functions that build them later,
 * while gear parts, stage textures and spectator models are loaded during the fill. RiderModel
 * searches the same JSON directly, so it needs no filled catalogues.
 */
#include "scenes/character/Catalogues.h"

#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "game/framework/loading/JsonFile.h"
#include "game/state/catalogues/ContentCatalogues.h"
#include "scenes/character/RiderTemplate.h"

namespace Pelmar::Scenes {
namespace {

const Json& Catalogue() { return AssetSource::Builtin().Load<JsonFile>("models/catalogue.json")->json; }

std::string TextOf(const Json& value) { return value.AsString().value_or(""); }

// A component that yields no number becomes 0, for scales as well as positions, so a scale has to
// be written out in full.
Vec3 VectorOf(const Json& value) {
  return {value.At(0).AsFloat().value_or(0), value.At(1).AsFloat().value_or(0), value.At(2).AsFloat().value_or(0)};
}

ModelPtr LoadModel(const std::string& file) { return AssetSource::Builtin().Load<Model>(file); }

/// The model is read when it is first needed.
ObjectTemplate ModelTemplate(const Json& entry, std::string_view key) {
  // The strings are copied into the function, so it needs neither `entry` nor `key` once this
  // returns.
  return [name = TextOf(entry["shortCode"]), file = TextOf(entry[key])](GameObject& root) {
    root.name = name;
    LoadModel(file)->Instantiate(root);
  };
}

void ReadCharacter(const Json& entry, Character& character) {
  // Copies the short code now, so ReadList has to set it before it calls this.
  character.CharacterSetupScript = [code = character.shortCode,
                                    file = TextOf(entry["model"])](GameObject& root) -> CharacterSetupScript& {
    return BuildRider(root, code, *LoadModel(file));
  };
}

void ReadGear(const Json& entry, Gear& gear) {
  gear.Preview = ModelTemplate(entry, "preview");
  gear.UseSki = entry["useSki"].AsBool().value_or(false);
  gear.UseBoard = entry["useBoard"].AsBool().value_or(false);
  // Loaded at once, because the meshes and materials are taken out here. A part the model lacks is
  // skipped: one with just "Ski" and "Poles" gives two components, in the order of kGearParts.
  const ModelPtr model = LoadModel(TextOf(entry["model"]));
  for (const auto& [type, name] : kGearParts) {
    if (const Model::Node* part = model->FindNode(name)) gear.Components.push_back({type, part->mesh, part->materials});
  }
}

void ReadAccessory(const Json& entry, CharacterAccesory& accessory) {
  accessory.model = ModelTemplate(entry, "model");
  accessory.slotName = TextOf(entry["slotName"]);
  for (const Json& fit : entry["MappedTRansforms"].Items()) {
    accessory.MappedTRansforms.push_back({TextOf(fit["characterShortcode"]), VectorOf(fit["mappedPos"]),
                                          VectorOf(fit["mappedEulerRot"]), VectorOf(fit["mappedScale"])});
  }
}

void ReadGloves(const Json& entry, EmbeddedCharacterAccessory& gloves) {
  gloves.Preview = ModelTemplate(entry, "preview");
}

template <class Entry>
std::vector<Entry> ReadList(std::string_view list, void (*readRest)(const Json&, Entry&)) {
  std::vector<Entry> entries;
  for (const Json& item : Catalogue()[list].Items()) {
    // The reference holds until the next emplace_back, which may move the entries. Functions
    // stored in an entry must therefore capture values and not the entry itself.
    Entry& entry = entries.emplace_back();
    entry.shortCode = TextOf(item["shortCode"]);
    for (const Json& stage : item["stageTextures"].Items()) {
      const std::string file = TextOf(stage);
      entry.stageTextures.push_back(StageTexture(AssetSource::Builtin().Read(file), file));
    }
    readRest(item, entry);
  }
  return entries;
}

}  // namespace

void FillCatalogues(ContentCatalogues& catalogues) {
  catalogues.charactersDescriptors = {CharactersDescriptor(ReadList("characters", ReadCharacter))};
  catalogues.gearDescriptors = {GearDescriptor(ReadList("gears", ReadGear))};
  catalogues.accessoriesDescriptors = {AccessoriesDescriptor(ReadList("accessories", ReadAccessory))};
  catalogues.embeddedAccessoriesDescriptor = EmbeddedAccessoriesDescriptor(ReadList("gloves", ReadGloves));
  for (const Json& file : Catalogue()["decorations"].Items()) {
    // Read now: they first appear in the middle of a run.
    catalogues.charactersRedboxDescriptor.Characters.push_back(
        [model = LoadModel(TextOf(file))](GameObject& root) { BuildSpectator(root, *model); });
  }
}

ModelPtr RiderModel(std::string_view shortCode) {
  // Searches from the front, so the first of two entries with the same code wins.
  for (const Json& entry : Catalogue()["characters"].Items()) {
    if (TextOf(entry["shortCode"]) == shortCode) return LoadModel(TextOf(entry["model"]));
  }
  throw std::invalid_argument(fmt::format("there is no character '{}'", shortCode));
}

}  // namespace Pelmar::Scenes
