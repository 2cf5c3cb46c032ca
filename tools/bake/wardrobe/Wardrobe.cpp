/*
 * Tells from a model's name what kind of item it is, and poses riders with their items for a
 * picture. Outfit::AddTo poses the rider first and then hangs each item on those matrices: gloves
 * as a repainted rider, gear node by node, clothing on one anchor through Fit. Portrait takes the
 * same path for models with clips and adds others as they stand.
 */
#include "bake/wardrobe/Wardrobe.h"

#include <algorithm>

#include "bake/core/Step.h"
#include "bake/models/Settings.h"

namespace Pelmar::Bake {
namespace {

constexpr std::string_view kClothingBundle = "ACCESSORIES_DESCRIPTOR_2nd3rd_DLC";
// An empty bundle means that all stages are built in. An empty anchor means, gloves aside, that
// the item's nodes follow the rider's nodes of the same names.
constexpr ItemKind kKinds[] = {
    {"CHARACTER_", "riders", "characters", "Character", "Characters_DESCRIPTOR_2nd3rd_DLC"},
    {"GEAR_", "gear", "gears", "Gear", "GEAR_DESCRIPTOR_2nd3rd_DLC"},
    {"GLOVES_", "gloves", "gloves", "Gloves"},
    {"CLOTHING_HAT_", "clothing", "accessories", "Headwear", kClothingBundle, "HAT_SLOT", "HeadwearSlot"},
    {"CLOTHING_GLASSES_", "clothing", "accessories", "Eyewear", kClothingBundle, "GLASSES_SLOT", "EyewearSlot"},
    {"CLOTHING_BACK_", "clothing", "accessories", "Back", kClothingBundle, "BACKPACK_SLOT", "BackpackSlot"},
};

glm::vec3 VectorOr(const Json& json, glm::vec3 fallback) {
  // A single number fills all three components, so 2 gives (2, 2, 2).
  for (int i = 0; i < 3; ++i) fallback[i] = (json.IsArray() ? json.At(i) : json).AsFloat().value_or(fallback[i]);
  return fallback;
}

/// The rider's own gloves, painted as `gloves`.
Model Regloved(Model rider, const Model& gloves) {
  const auto palette = std::ranges::find(rider.palettes, gloves.palettes.at(0)) - rider.palettes.begin();
  for (Model::Swatch& swatch : rider.swatches) {
    // The column picks the glove swatch, so the gloves need one for every column that the rider's
    // glove palette uses; at() throws otherwise.
    if (swatch.palette == palette) swatch.stages = gloves.swatches.at(swatch.column).stages;
  }
  return rider;
}

}  // namespace

const ItemKind* KindOf(const Model& model) {
  // Previews carry an item's prefix too, so they are ruled out first.
  if (model.name.ends_with("_preview")) return nullptr;
  const auto kind =
      std::ranges::find_if(kKinds, [&](const ItemKind& one) { return model.name.starts_with(one.prefix); });
  return kind == std::end(kKinds) ? nullptr : kind;
}

std::vector<std::filesystem::path> WardrobeSources(const std::filesystem::path& content) {
  std::vector<std::filesystem::path> sources;
  for (const char* folder : {"riders", "gear", "clothing", "gloves"}) {
    std::ranges::copy(FindSources(content / "models" / folder, ".model"), std::back_inserter(sources));
  }
  return sources;
}

Fit::Fit(const Model& rider, const Model& clothing) {
  for (const Json& fit : rider.info["fit"].Items()) {
    // An entry without an item matches everything. Later matches override earlier ones part by
    // part, so general entries belong before particular ones.
    if (!clothing.name.starts_with(fit["item"].AsString().value_or(""))) continue;
    position = VectorOr(fit["at"], position);
    angles = VectorOr(fit["turn"], angles);
    scale = VectorOr(fit["scale"], scale);
  }
  // Cancels the rest offset of the Item node, so that this node lands on `at`. With a scale of 2,
  // no turn and a rest position of (0, 1, 0), the position drops by 2.
  position -= EulerTurn(angles) * (scale * clothing.nodes[clothing.NodeIndex("Item")].rest.position);
}

glm::mat4 Fit::Matrix() const { return Model::Transform{position, EulerTurn(angles), scale}.Matrix(); }

void Outfit::AddTo(Studio& studio) const {
  const auto found = std::ranges::find(rider->clips, clip, &Model::Clip::name);
  if (found == rider->clips.end()) throw Error(rider->name + " has no clip " + clip);
  // Takes a pose without blending: 0.5 of 12 poses gives 5.5, hence pose 5. The time must not
  // exceed 1, which is the last pose.
  const auto key = static_cast<std::size_t>(time * static_cast<float>(found->poses.size() - 1));
  const std::vector<glm::mat4> posed = rider->Matrices(found->poses[key]);
  studio.Add(*rider, {.stage = stage, .matrices = posed, .blendShapes = face, .without = "Accessory"});

  for (const Model* item : items) {
    // Every item must have a kind, so previews cannot be worn.
    const ItemKind& kind = *KindOf(*item);
    if (kind.list == "gloves") {
      studio.Add(Regloved(*rider, *item), {.stage = stage, .matrices = posed, .only = "Gloves"});
      continue;
    }
    std::vector<glm::mat4> matrices = item->Matrices(item->RestPose());
    // The root, at index 0, keeps its own rest matrix.
    for (std::size_t i = 1; i < matrices.size(); ++i) {
      matrices[i] = kind.anchor.empty()
                        ? posed[rider->NodeIndex(item->nodes[i].name)]
                        : posed[rider->NodeIndex(kind.anchor)] * Fit(*rider, *item).Matrix() * matrices[i];
    }
    studio.Add(*item, {.stage = stage, .matrices = matrices});
  }
}

Image Portrait(const Model& model, int stage, int size) {
  Studio studio;
  if (model.clips.empty()) {
    studio.Add(model, {.stage = stage});
  } else {
    Outfit{.rider = &model, .clip = "wave", .time = 0.5f, .stage = stage, .face = {{"Blendshape.Mouth", 0.7f}}}.AddTo(
        studio);
  }
  const Json& camera = model.info["portrait"].At(0);
  return studio.Take({.size = size,
                      .yaw = camera["yaw"].AsFloat().value_or(-18),
                      .pitch = camera["pitch"].AsFloat().value_or(10),
                      .roll = camera["roll"].AsFloat().value_or(0),
                      .outline = static_cast<float>(size) / 70});
}

// The result refers into `models` or to `item` itself, so it lives no longer than they do.
const Model& PreviewOf(const Model& item, const std::vector<Model>& models) {
  const auto preview = std::ranges::find(models, item.name + "_preview", &Model::name);
  return preview == models.end() ? item : *preview;
}

}  // namespace Pelmar::Bake
