/*
 * Connects the model sources to the bake: Plan makes one job per source, and the job builds its
 * models and returns the files by output path. DrawSheets builds the sources again to render
 * previews, apart from those jobs.
 */
#include "bake/models/ModelStep.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/core/Parallel.h"
#include "bake/core/Sheets.h"
#include "bake/models/Glb.h"
#include "bake/models/ModelBuilder.h"
#include "bake/models/Script.h"
#include "bake/models/Studio.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

Outputs BakeFile(const fs::path& file, const fs::path& folder) {
  Outputs outputs;
  for (const Model& model : BuildModels(file)) {
    // A bundled model goes to bundles/<bundle>/models whatever the folder of its source; only a
    // built-in one keeps that folder.
    const fs::path home = model.bundle.empty() ? "builtin" / folder : fs::path("bundles") / model.bundle / "models";
    const std::string path = (home / model.name).string();
    outputs[path + ".glb"] = ToGlb(model);
    if (!model.info.IsNull()) outputs[path + ".json"] = model.info.Dump();
  }
  return outputs;
}

std::vector<Job> Plan(const fs::path& content) {
  std::vector<Job> jobs;
  for (const fs::path& file : FindSources(content / "models", ".model")) {
    const fs::path folder = file.parent_path().lexically_relative(content);
    // The lambda captures by value, because it outlives the loop variables.
    jobs.push_back({ModelInputs(file), folder.string(), [=] { return BakeFile(file, folder); }});
  }
  return jobs;
}

void DrawSheets(const Sheets& sheets) {
  for (const fs::path& file : FindSources(sheets.content / "models", ".model")) {
    std::string name = NameBelow(file, sheets.content);
    std::ranges::replace(name, '/', '-');
    if (!sheets.Wants(name)) continue;
    const std::vector<Model> models = BuildModels(file);
    // Up to 12 models get two views each, so 12 make 24 cells, while 13 make 13.
    const std::size_t views = models.size() > 12 ? 1 : 2;
    std::vector<Sheets::Cell> cells(models.size() * views);
    // Cell i shows model i / views. Each call has its own Studio and writes only its own element
    // of a vector sized beforehand, so no lock is needed.
    InParallel(cells.size(), [&](std::size_t i) {
      Studio studio;
      studio.Add(models[i / views], {});
      const glm::vec3 size = studio.Bounds()[1] - studio.Bounds()[0];
      cells[i] = {fmt::format("{} {}t {:.1f}x{:.1f}x{:.1f}", models[i / views].name, studio.TriangleCount(), size.x,
                              size.y, size.z),
                  studio.Take({.yaw = i % views == 0 ? 25.0f : 200.0f, .pitch = 20}).ToPng()};
    });
    sheets.Save(name, cells, {});
  }
}

}  // namespace

std::vector<fs::path> ModelInputs(const fs::path& file) {
  std::vector<fs::path> inputs{file};
  // BuildModels reads through ReadScript too, so this lists the same includes that the build uses.
  std::ranges::copy(ReadScript(file).included, std::back_inserter(inputs));
  return inputs;
}

Step ModelStep() { return {.name = "models", .version = kModelVersion, .plan = Plan, .drawSheets = DrawSheets}; }

}  // namespace Pelmar::Bake
