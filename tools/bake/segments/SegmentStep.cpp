/*
 * Bakes the segments of each mountain, together with the common ones, into that mountain's bundle.
 * Plan finds the mountains, and PlanMountain adds one job that lists the segment names and one for
 * each segment, which writes it both plain and flipped. ReadSegment expands a single segment
 * directly, with the same order of catalogues and the same seed, so it gets the same props as the
 * bake.
 */
#include "bake/segments/SegmentStep.h"

#include <fmt/format.h>

#include "bake/segments/SegmentSource.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

constexpr char kCommon[] = "common";
constexpr char kCatalogue[] = "props";

/// A later file changes single fields of an earlier one's props.
Json ReadCatalogue(const std::vector<fs::path>& files) {
  Json catalogue = Json::Object();
  for (const fs::path& file : files) {
    const Json props = ReadSourceJson(file);
    // Merges field by field: if the first file gives a prop a model and a scale and the second
    // only a scale, the model stays.
    for (const auto& [name, fields] : props.Members()) catalogue.Set(name, Overlay(catalogue[name], fields));
  }
  return catalogue;
}

void PlanMountain(const fs::path& common, const fs::path& own, std::vector<Job>& jobs) {
  std::map<std::string, fs::path> sources;
  std::vector<fs::path> catalogues;
  // The common folder must come first: a mountain's own segment then replaces the common one of
  // that name, and its catalogue is laid over the common one.
  for (const fs::path& folder : {common, own}) {
    for (const fs::path& file : FindSources(folder, ".json")) {
      if (file.stem() == kCatalogue) {
        catalogues.push_back(file);
      } else {
        sources[file.stem()] = file;
      }
    }
  }

  const std::string target = "bundles/LEVEL_" + own.filename().string() + "_COMMON_DLC/segments";
  Json names = Json::Array();
  for (const auto& source : sources) names.Push(source.first);
  // The names are part of the job's second field, so it changes when a segment is added or
  // removed, even if no input file does. The lambda copies what it uses, as it outlives this
  // function.
  jobs.push_back({catalogues, target + names.Dump(), [=] { return Outputs{{target + ".json", names.Dump()}}; }});

  for (const auto& [name, file] : sources) {
    Job job{{file}, target + names.Dump(), [=] {
              const Json source = ReadSourceJson(file);
              for (const Json& follower : source["next"].Items()) {
                // A follower may be common or the mountain's own, but must be named without
                // "_flip", which Flipped adds.
                if (!sources.contains(follower.AsString().value_or("")))
                  throw Error("next: no segment " + follower.Dump());
              }
              // The name is the seed, so a segment varies in the same way in each bake.
              const Json baked = ExpandSegment(source, ReadCatalogue(catalogues), name);
              return Outputs{{fmt::format("{}/{}.json", target, name), baked.Dump()},
                             {fmt::format("{}/{}_flip.json", target, name), Flipped(baked).Dump()}};
            }};
    job.inputs.insert(job.inputs.end(), catalogues.begin(), catalogues.end());
    jobs.push_back(std::move(job));
  }
}

std::vector<Job> Plan(const fs::path& content) {
  std::vector<Job> jobs;
  const fs::path root = content / "segments";
  for (const fs::path& file : FindSources(root, ".json")) {
    const fs::path folder = file.parent_path();
    // A folder counts as a mountain when it has its own props.json.
    if (file.stem() == kCatalogue && folder.filename() != kCommon) PlanMountain(root / kCommon, folder, jobs);
  }
  return jobs;
}

}  // namespace

Json ReadSegment(const fs::path& content, const std::string& mountain, std::string name) {
  constexpr std::string_view kFlip = "_flip";
  const fs::path common = content / "segments" / kCommon, own = content / "segments" / mountain;
  const bool flipped = name.ends_with(kFlip);
  if (flipped) name.resize(name.size() - kFlip.size());
  // The mountain's own file wins over the common one, as in PlanMountain.
  const fs::path file = fs::exists(own / (name + ".json")) ? own / (name + ".json") : common / (name + ".json");
  if (name == kCatalogue || !fs::exists(file)) throw Error(mountain + " has no segment \"" + name + "\"");
  const std::string catalogue = std::string(kCatalogue) + ".json";
  const Json segment = ExpandSegment(ReadSourceJson(file), ReadCatalogue({common / catalogue, own / catalogue}), name);
  return flipped ? Flipped(segment) : segment;
}

Step SegmentStep() { return {.name = "segments", .version = 1, .plan = Plan}; }

}  // namespace Pelmar::Bake
