/*
 * Plans one job for each drawing and one for the catalogue that describes the sprites. Planning
 * already reads the drawings, to learn their tiles and shared files, but rendering waits until a
 * job runs. The sheets read the sources again and find the baked pictures through the same target
 * paths that the jobs used.
 */
#include "bake/art/ArtStep.h"

#include <fmt/format.h>

#include "bake/art/Drawing.h"
#include "bake/core/Sheets.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBackdrops = "backdrops/";

struct Source {
  fs::path file;
  Drawing drawing;
  /// One for each tile.
  std::vector<std::string> sprites;
};

std::vector<Source> ReadSources(const fs::path& content) {
  const fs::path art = content / "art";
  std::vector<Source> sources;
  for (const fs::path& file : FindSources(art, ".svg")) {
    const std::string name = NameBelow(file, art);
    // Shared files are material for other drawings and yield no sprites themselves.
    if (name.starts_with("shared/")) continue;
    Source source{file, Drawing::Read(file, art / "shared"), {}};
    for (int tile = 0; tile < source.drawing.tiles; ++tile) {
      // With one tile "map/flag" keeps its name; with three it gives "map/flag_0" to "map/flag_2".
      source.sprites.push_back(source.drawing.tiles == 1 ? name : fmt::format("{}_{}", name, tile));
    }
    sources.push_back(std::move(source));
  }
  return sources;
}

// "map/flag" goes to "builtin/art/map/flag.png", and "backdrops/alps/sky" to
// "bundles/LEVEL_alps_COMMON_DLC/sky.png".
std::string TargetOf(const std::string& sprite) {
  if (!sprite.starts_with(kBackdrops)) return fmt::format("builtin/art/{}.png", sprite);
  const fs::path path(sprite);
  return fmt::format("bundles/LEVEL_{}_COMMON_DLC/{}.png", path.parent_path().filename().string(),
                     path.filename().string());
}

Job RenderJob(const Source& source) {
  std::vector<fs::path> inputs = {source.file};
  // Shared files count as inputs, so a change in one gives a new cache key to each drawing that
  // uses it.
  inputs.insert(inputs.end(), source.drawing.shared.begin(), source.drawing.shared.end());
  // Captures a copy, because the list in Plan is gone when the job runs. The first sprite exists,
  // as Drawing::Read refuses fewer than one tile.
  return {inputs, source.sprites.front(), [source] {
            Outputs outputs;
            for (std::size_t tile = 0; const Image& picture : source.drawing.Render()) {
              outputs[TargetOf(source.sprites[tile++])] = picture.ToPng();
            }
            return outputs;
          }};
}

Job CatalogueJob(const std::vector<Source>& sources) {
  Json catalogue = Json::Object();
  for (const Source& source : sources) {
    Json entry;
    entry.Set("pixelsPerUnit", source.drawing.pixelsPerUnit);
    const std::vector<double>& border = source.drawing.border;
    if (!border.empty()) entry.Set("border", Json::Array(border.begin(), border.end()));
    for (const std::string& sprite : source.sprites) {
      // Backdrops travel in bundles and stay out of the built-in catalogue.
      if (!sprite.starts_with(kBackdrops)) catalogue.Set(sprite, entry);
    }
  }
  const std::string text = catalogue.Dump();
  // There are no inputs to hash, so the text itself serves as settings and any change in it
  // changes the cache key.
  return {{}, text, [text] { return Outputs{{"builtin/art/sprites.json", text}}; }};
}

std::vector<Job> Plan(const fs::path& content) {
  const std::vector<Source> sources = ReadSources(content);
  if (sources.empty()) return {};
  std::vector<Job> jobs = {CatalogueJob(sources)};
  for (const Source& source : sources) jobs.push_back(RenderJob(source));
  return jobs;
}

/// A sheet for each folder.
void DrawSheets(const Sheets& sheets) {
  std::map<std::string, std::vector<Sheets::Cell>> folders;
  for (const Source& source : ReadSources(sheets.content)) {
    for (const std::string& sprite : source.sprites) {
      // "map/flag" becomes the cell "flag" on the sheet "art-map".
      const std::size_t slash = sprite.find('/');
      folders[sprite.substr(0, slash)].push_back({sprite.substr(slash + 1), sheets.baked.at(TargetOf(sprite))});
    }
  }
  for (const auto& [folder, cells] : folders) {
    const bool scenery = folder == "backgrounds" || folder == "backdrops" || folder == "map";
    const std::string name = "art-" + folder;
    if (!sheets.Wants(name)) continue;
    sheets.Save(name, cells, {scenery ? 7 : 10, scenery ? 240 : 150, scenery ? 520 : 130, "#8FBFE6"});
  }
}

}  // namespace

Step ArtStep() { return {.name = "art", .version = 1, .plan = Plan, .drawSheets = DrawSheets}; }

}  // namespace Pelmar::Bake
