/*
 * Plans and runs the jobs that bake stage textures, shop portraits and the JSON catalogues that
 * name them. Plan makes one picture job for each model source, one job for each drawing and, where
 * there are model sources, a single catalogue job over all of them. Picture and catalogue jobs
 * pass each other no data; they agree because both take file names from StageFile, BuiltInTexture
 * and InBundle.
 */
#include "bake/wardrobe/WardrobeStep.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/art/Drawing.h"
#include "bake/models/ModelBuilder.h"
#include "bake/models/ModelStep.h"
#include "bake/wardrobe/Wardrobe.h"
#include "bake/wardrobe/WardrobeSheets.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

constexpr int kPortraitSize = 320;
/// A portrait is seen closer than the game ever shows the model.
constexpr float kPortraitDetail = 2;
constexpr std::string_view kPortraits = "SHOP_PORTRAITS_DLC";

std::string InBundle(std::string_view bundle, std::string_view file) {
  return fmt::format("bundles/{}/{}", bundle, file);
}
std::string StageFile(const Model& item, int stage) { return fmt::format("{}_{}.png", item.name, stage); }
// Relative to builtin/, as the catalogue lists it; BakePictures puts that folder in front.
std::string BuiltInTexture(const Model& item, int stage) { return "models/textures/" + StageFile(item, stage); }
// The first stage is always built in, the later ones only for kinds without a bundle, such as
// gloves.
bool IsBuiltIn(const ItemKind& kind, int stage) { return stage == 0 || kind.stageBundle.empty(); }

Outputs BakePictures(const fs::path& file) {
  Outputs outputs;
  // Only this file's models are at hand, so a portrait shows a preview only if it comes from the
  // same source as its item.
  const std::vector<Model> models = BuildModels(file, kPortraitDetail);
  for (const Model& item : models) {
    const ItemKind* kind = KindOf(item);
    if (kind && item.palettes.empty()) throw Error(item.name + " needs a palette");
    for (int stage = 0; kind && stage < kStages; ++stage) {
      // A hat's stage 0 goes below builtin/models/textures/, its stages 1 and 2 into the clothing
      // bundle.
      const std::string texture = IsBuiltIn(*kind, stage) ? "builtin/" + BuiltInTexture(item, stage)
                                                          : InBundle(kind->stageBundle, StageFile(item, stage));
      outputs[texture] = item.PaletteImage(0, stage).ToPng();
      outputs[InBundle(kPortraits, StageFile(item, stage))] =
          Portrait(PreviewOf(item, models), stage, kPortraitSize).ToPng();
    }
  }
  return outputs;
}

Json ToJson(glm::vec3 vector) {
  Json numbers;
  // Rounds to four decimals, so 0.1 held as a float is written as 0.1 and not as 0.100000001.
  for (int i = 0; i < 3; ++i) numbers.Push(std::round(vector[i] * 1e4) / 1e4);
  return numbers;
}

// Gives an entry for each rider, with the default fit where the rider names none for this piece.
// The positions already allow for the piece's own rest offset.
Json Placements(const Model& clothing, const std::vector<Model>& models) {
  Json placements;
  for (const Model& rider : models) {
    if (!KindOf(rider) || KindOf(rider)->list != "characters") continue;
    const Fit fit(rider, clothing);
    placements.Push(Json::Object{{"characterShortcode", rider.name},
                                 {"mappedPos", ToJson(fit.position)},
                                 {"mappedEulerRot", ToJson(fit.angles)},
                                 {"mappedScale", ToJson(fit.scale)}});
  }
  return placements;
}

Json CatalogueEntry(const Model& item, const ItemKind& kind, const std::vector<Model>& models) {
  const auto path = [&](const Model& model) { return fmt::format("models/{}/{}.glb", kind.folder, model.name); };
  Json textures;
  // Stops at the first stage that lies in a bundle: one texture for a hat, three for gloves.
  for (int stage = 0; stage < kStages && IsBuiltIn(kind, stage); ++stage) textures.Push(BuiltInTexture(item, stage));
  Json entry = Json::Object{{"shortCode", item.name},
                            {"model", path(item)},
                            {"preview", path(PreviewOf(item, models))},
                            {"stageTextures", textures}};
  if (!kind.slot.empty()) entry.Set("slotName", kind.slot).Set("MappedTRansforms", Placements(item, models));
  if (kind.list == "gears") {
    const auto has = [&](std::string_view node) {
      return std::ranges::count(item.nodes, node, &Model::Node::name) > 0;
    };
    // Exact node names decide, so a model with both nodes counts as both.
    entry.Set("useSki", has("Ski")).Set("useBoard", has("Board"));
  }
  return entry;
}

/// The portrait group of a drawing in art/portraits/.
std::string_view GroupOf(std::string_view code) {
  if (code.starts_with("PRESENT")) return "Presents";
  if (code.starts_with("GEMS_PACK")) return "Gems";
  if (code.starts_with("COINS_PACK")) return "Coins";
  // Codes that match nothing count as rewards.
  return code.starts_with("LIVES") ? "Lives" : "Rewards";
}

Job DrawingJob(const fs::path& file, const fs::path& content) {
  // Read while planning, because the shared files that it draws on are listed as inputs of the
  // job.
  const Drawing drawing = Drawing::Read(file, content / "art/shared");
  const std::string target = InBundle(kPortraits, file.stem().string() + ".png");
  Job job{{file}, target, [=] { return Outputs{{target, drawing.Render().front().ToPng()}}; }};
  std::ranges::copy(drawing.shared, std::back_inserter(job.inputs));
  return job;
}

Outputs BakeCatalogues(const std::vector<fs::path>& sources, const std::vector<fs::path>& drawings) {
  // All models are gathered first, since an item's preview and the riders for Placements may lie
  // in other sources.
  std::vector<Model> models;
  for (const fs::path& file : sources) std::ranges::move(BuildModels(file), std::back_inserter(models));

  std::map<std::string, Json> files;
  const auto add = [&](const std::string& file, std::string_view list, const Json& entry) {
    files[file].Set(list, Json(files[file][list]).Push(entry));
  };
  const auto descriptor = [](std::string_view bundle) { return InBundle(bundle, fmt::format("{}.json", bundle)); };
  const std::string catalogue = "builtin/models/catalogue.json";
  for (const Model& item : models) {
    // Stands before the kind check, so a decoration need not be an item.
    if (item.info.Has("decoration")) add(catalogue, "decorations", fmt::format("models/riders/{}.glb", item.name));
    const ItemKind* kind = KindOf(item);
    if (!kind) continue;
    add(catalogue, kind->list, CatalogueEntry(item, *kind, models));
    Json::Array stages;
    for (int stage = 0; stage < kStages; ++stage) stages.emplace_back(StageFile(item, stage));
    add(descriptor(kPortraits), kind->portraitGroup,
        Json::Object{{"itemShortcode", item.name}, {"itemSprites", stages}});
    if (kind->stageBundle.empty()) continue;
    // Stage 0 is built in, so the bundle's list keeps its place with a null: null, CODE_1.png,
    // CODE_2.png.
    stages[0] = Json();
    add(descriptor(kind->stageBundle), kind->list, Json::Object{{"shortCode", item.name}, {"stageTextures", stages}});
  }
  for (const fs::path& file : drawings) {
    const std::string code = file.stem().string();
    add(descriptor(kPortraits), GroupOf(code),
        Json::Object{{"itemShortcode", code}, {"itemSprites", Json::Array{code + ".png"}}});
  }
  Outputs outputs;
  for (const auto& [name, json] : files) outputs[name] = json.Dump(true);
  return outputs;
}

std::vector<Job> Plan(const fs::path& content) {
  const std::vector<fs::path> sources = WardrobeSources(content);
  const std::vector<fs::path> drawings = FindSources(content / "art/portraits", ".svg");
  std::vector<Job> jobs;
  Job catalogues{.settings = "catalogues", .run = [=] { return BakeCatalogues(sources, drawings); }};
  for (const fs::path& file : sources) {
    jobs.push_back({ModelInputs(file), "", [=] { return BakePictures(file); }});
    std::ranges::copy(jobs.back().inputs, std::back_inserter(catalogues.inputs));
  }
  for (const fs::path& file : drawings) {
    jobs.push_back(DrawingJob(file, content));
    // Only a drawing's name enters the catalogues, so the name goes into the settings and the file
    // is no input.
    catalogues.settings += " " + file.stem().string();
  }
  // Inserted last, as the loops above complete its inputs and settings, but at the front of the
  // list.
  if (!sources.empty()) jobs.insert(jobs.begin(), catalogues);
  return jobs;
}

}  // namespace

Step WardrobeStep() {
  // The step's own number fills the last two digits and must stay below 100: a model version of 7
  // would give 703.
  return {.name = "wardrobe", .version = kModelVersion * 100 + 3, .plan = Plan, .drawSheets = DrawWardrobeSheets};
}

}  // namespace Pelmar::Bake
