/*
 * Draws sheets of the riders, with a row for each picture and a column for each rider. Functions
 * such as Poses and Dressed describe pictures without a rider; Gallery::Draw copies each one for
 * every rider, renders it and saves the sheet. The models are built when the first wanted sheet
 * asks for them and are then shared. The portraits are not rendered here but taken from the baked
 * outputs.
 */
#include "bake/wardrobe/WardrobeSheets.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/Parallel.h"
#include "bake/models/ModelBuilder.h"
#include "bake/wardrobe/Wardrobe.h"

namespace Pelmar::Bake {
namespace {

constexpr float kFront = -20, kBack = 155;
constexpr const char* kClips[] = {"idle", "ride", "left", "right", "air", "wave", "success", "failure"};

// The outfit has no rider and the shot no size until Draw fills them in.
struct Picture {
  std::string label;
  Outfit outfit;
  Studio::Shot shot;
};
using Row = std::vector<Picture>;

class Gallery {
 public:
  explicit Gallery(const Sheets& request) : sheets(request) {}

  /// A column for each rider.
  void Draw(const std::string& name, int size, const std::function<Row()>& pictures) {
    // Comes first because it also loads the models, which Items and `pictures` read.
    if (!Wants(name)) return;
    const std::vector<const Model*> riders = Items("CHARACTER_");
    const Row column = pictures();
    std::vector<Sheets::Cell> cells(column.size() * riders.size());
    // Every cell has its slot beforehand, so the tasks write without a lock. Cells run row by row:
    // with 3 riders, cell 7 is picture 2 on rider 1, both counted from 0.
    InParallel(cells.size(), [&](std::size_t i) {
      // A copy, since the column is shared by all cells.
      Picture picture = column[i / riders.size()];
      picture.outfit.rider = riders[i % riders.size()];
      picture.shot.size = size;
      Studio studio;
      picture.outfit.AddTo(studio);
      cells[i] = {fmt::format("{} {}t", picture.label, studio.TriangleCount()), studio.Take(picture.shot).ToPng()};
    });
    sheets.Save(name, cells, {.columns = static_cast<int>(riders.size()), .cellWidth = size, .cellHeight = size});
  }

  void DrawPortraits() {
    if (!Wants("wardrobe-portraits")) return;
    std::vector<Sheets::Cell> cells;
    for (const Model* item : Items("")) {
      for (int stage = 0; stage < kStages; ++stage) {
        // The path must match the one that the wardrobe step writes. Nine columns put three items
        // with three stages each on a row.
        cells.push_back(
            {item->name, sheets.baked.at(fmt::format("bundles/SHOP_PORTRAITS_DLC/{}_{}.png", item->name, stage))});
      }
    }
    sheets.Save("wardrobe-portraits", cells, {.columns = 9, .cellWidth = 200, .cellHeight = 200});
  }

  // An empty prefix takes every item, and KindOf keeps previews out. Finds nothing until a wanted
  // sheet has loaded the models.
  std::vector<const Model*> Items(std::string_view prefix) const {
    std::vector<const Model*> items;
    for (const Model& model : models) {
      if (KindOf(model) && model.name.starts_with(prefix)) items.push_back(&model);
    }
    return items;
  }

 private:
  bool Wants(const std::string& name) {
    if (!sheets.Wants(name)) return false;
    if (!models.empty()) return true;
    for (const auto& file : WardrobeSources(sheets.content))
      std::ranges::move(BuildModels(file), std::back_inserter(models));
    return true;
  }

  const Sheets& sheets;
  // Filled once and then left alone, as the outfits point into it.
  std::vector<Model> models;
};

Row Faces() {
  const Studio::Shot close{.yaw = -12, .pitch = 4, .frame = glm::vec4(0, 1.1f, 0, 0.52f)};
  // An empty outfit shows the first pose of the idle clip.
  return {{"front", {}, {.yaw = kFront, .pitch = 8}},
          {"back", {}, {.yaw = kBack}},
          {"smile, looking up", {.face = {{"Blendshape.Mouth", 0.7f}, {"Blendshape.Eye_Vertical", 1}}}, close},
          {"blink", {.face = {{"Blendshape.Blink", 1}}}, close},
          {"sad", {.clip = "failure", .time = 0.25f, .face = {{"Blendshape.Mouth", 0.85f}}}, close}};
}

/// Each pose from the front and from behind; riding also from the side, where its crouch shows best.
Row Poses(const std::string& prefix, const std::vector<const Model*>& gear) {
  Row pictures;
  for (int n = 0; const std::string clip : kClips) {
    const bool riding = clip == "ride" || clip == "left" || clip == "right" || clip == "air";
    // Successive clips take successive pieces of gear: with 3 pieces, the fourth clip has the
    // first one again. There must be at least one piece.
    const Outfit outfit{.items = {gear[n++ % gear.size()]}, .clip = prefix + clip, .time = 0.3f};
    const float pitch = riding ? 25.0f : 12;
    if (clip == "ride") pictures.push_back({prefix + clip + ", side", outfit, {.yaw = -70, .pitch = pitch}});
    // A turn seen from straight ahead hides the gear end-on, so riding is seen from further round.
    pictures.push_back({prefix + clip + ", front", outfit, {.yaw = riding ? kFront - 22 : kFront, .pitch = pitch}});
    pictures.push_back({prefix + clip + ", back", outfit, {.yaw = riding ? 180 : kBack, .pitch = pitch}});
  }
  return pictures;
}

Row Wearing(const std::vector<const Model*>& items, float frontYaw, glm::vec4 frame) {
  Row pictures;
  for (const Model* item : items) {
    for (const float yaw : {frontYaw, kBack})
      pictures.push_back({item->name, {.items = {item}}, {.yaw = yaw, .frame = frame}});
  }
  return pictures;
}

Row Dressed(const Gallery& gallery) {
  Row pictures;
  for (int stage = 0; stage < kStages; ++stage) {
    Outfit outfit{.stage = stage};
    for (const char* prefix : {"CLOTHING_HAT", "CLOTHING_GLASSES", "CLOTHING_BACK", "GLOVES", "GEAR_SKIS"}) {
      const std::vector<const Model*> items = gallery.Items(prefix);
      // Each stage takes the next item and starts over when they run out, so three stages show up
      // to three hats. Every prefix needs at least one item.
      outfit.items.push_back(items[stage % items.size()]);
    }
    pictures.push_back({"dressed", outfit, {.yaw = kFront}});
    // The picture above holds a copy and stays idle.
    outfit.clip = "ride";
    pictures.push_back({"riding", outfit, {.yaw = 170, .pitch = 28}});
  }
  return pictures;
}

}  // namespace

void DrawWardrobeSheets(const Sheets& sheets) {
  Gallery gallery(sheets);
  gallery.Draw("wardrobe-faces", 320, Faces);
  // The lambda puts off Items until Draw has loaded the models; called right here, it could find
  // nothing.
  gallery.Draw("wardrobe-skiing", 200, [&] { return Poses("", gallery.Items("GEAR_SKIS")); });
  gallery.Draw("wardrobe-boarding", 200, [&] { return Poses("board_", gallery.Items("GEAR_SNOWBOARD")); });
  gallery.Draw("wardrobe-hats", 230,
               [&] { return Wearing(gallery.Items("CLOTHING_HAT"), kFront, {0, 1.38f, 0, 0.64f}); });
  gallery.Draw("wardrobe-glasses", 280,
               [&] { return Wearing(gallery.Items("CLOTHING_GLASSES"), kFront, {0, 1.1f, 0, 0.52f}); });
  gallery.Draw("wardrobe-backpacks", 280,
               [&] { return Wearing(gallery.Items("CLOTHING_BACK"), -85, {0, 0.76f, -0.1f, 0.8f}); });
  gallery.Draw("wardrobe-dressed", 280, [&] { return Dressed(gallery); });
  gallery.DrawPortraits();
}

}  // namespace Pelmar::Bake
