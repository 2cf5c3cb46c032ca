/*
 * Plans a job for each font, rules file and bundle description. Fonts are copied byte for byte
 * from system folders, while JSON is parsed and written out again. The files are read when the
 * jobs run.
 */
#include "bake/core/CopyStep.h"

#include <fmt/format.h>

#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

constexpr std::pair<const char*, const char*> kFonts[] = {
    {"builtin/fonts/Main.otf", "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"},
    {"builtin/fonts/Title.otf", "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"},
    {"builtin/fonts/Fallback.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
};

std::vector<Job> Plan(const fs::path& content) {
  std::vector<Job> jobs;
  for (const auto& font : kFonts) {
    // The target is passed as settings to make it part of the cache key; otherwise a renamed
    // target would get the result stored for the old path.
    jobs.push_back({{font.second}, font.first, [font] { return Outputs{{font.first, Files::Read(font.second)}}; }});
  }
  std::vector<fs::path> rules = FindSources(content / "levels", ".json");
  if (fs::exists(content / "economy.json")) rules.push_back(content / "economy.json");
  for (const fs::path& file : rules) {
    // "levels/alps.json" becomes "rules/levels/alps.json".
    const std::string target = "rules/" + NameBelow(file, content) + ".json";
    jobs.push_back({{file}, "", [=] { return Outputs{{target, ReadSourceJson(file).Dump(true)}}; }});
  }
  for (const fs::path& file : FindSources(content / "bundles", ".json")) {
    const std::string name = NameBelow(file, content / "bundles");
    // "alps.json" becomes "bundles/alps/alps.json", which the baker packs into the bundle "alps".
    const std::string target = fmt::format("bundles/{0}/{0}.json", name);
    jobs.push_back({{file}, "", [=] { return Outputs{{target, ReadSourceJson(file).Dump()}}; }});
  }
  return jobs;
}

}  // namespace

Step CopyStep() { return {.name = "copies", .version = 1, .plan = Plan}; }

}  // namespace Pelmar::Bake
