/*
 * Plans the jobs of the given steps, runs them in parallel or takes their results from the cache,
 * merges the outputs, packs the bundles and then updates the output folder. Publishing comes last,
 * so a failed job or a path made twice stops the run before the folder is touched.
 */
#include "bake/core/Baker.h"

#include <fmt/format.h>

#include "bake/core/Hash.h"
#include "bake/core/Parallel.h"
#include "bake/core/Process.h"
#include "bake/core/ResultCache.h"
#include "bake/core/Zip.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBundles = "bundles/";

// Points into the caller's steps, which must outlive the run.
struct Task {
  const Step* step;
  Job job;
  Outputs outputs;
  bool baked = false;

  std::string Name() const { return job.inputs.empty() ? step->name : job.inputs.front().string(); }
};

/// Sources count by their place in the content folder, so that checkouts share results.
std::string KeyOf(const Task& task, const fs::path& source) {
  // The version is part of the key, so raising it makes a step's earlier results unreachable.
  std::string text = fmt::format("{}\n{}\n{}\n", task.step->name, task.step->version, Hash(task.job.settings));
  for (const fs::path& input : task.job.inputs) {
    // A file inside the content folder counts as "art/map/flag.svg" wherever the checkout lies; a
    // system font keeps its full path.
    const bool inside = input.string().starts_with(source.string());
    text +=
        fmt::format("{}\n{}\n", (inside ? input.lexically_relative(source) : input).string(), Hash(Files::Read(input)));
  }
  return Hash(text);
}

void Perform(Task& task, const BakeOptions& options, const ResultCache& cache) {
  try {
    const std::string key = KeyOf(task, options.source);
    // The fresh step skips the lookup, but its new result is still stored under the same key.
    std::optional<Outputs> known = task.step->name == options.freshStep ? std::nullopt : cache.Find(key);
    task.baked = !known;
    task.outputs = known ? *std::move(known) : task.job.run();
    if (task.baked) cache.Store(key, task.outputs);
  } catch (const std::exception& error) {
    const std::string reason = error.what();
    // Some errors already begin with the file's name, which is then not repeated.
    throw Error(reason.starts_with(task.Name()) ? reason : task.Name() + ": " + reason);
  }
}

Outputs PackBundles(const Outputs& outputs) {
  Outputs files;
  std::map<std::string, Outputs> members;
  for (const auto& [path, bytes] : outputs) {
    // In "bundles/alps/sky.png" the slash after "alps" splits the bundle's name from the member
    // "sky.png". A path without that second slash stays an ordinary file.
    const std::size_t slash = path.starts_with(kBundles) ? path.find('/', kBundles.size()) : std::string::npos;
    if (slash == std::string::npos) {
      files[path] = bytes;
    } else {
      members[path.substr(kBundles.size(), slash - kBundles.size())][path.substr(slash + 1)] = bytes;
    }
  }
  // A vector gives the threads an index, and each archive has its own slot, so no lock is needed.
  const std::vector<std::pair<std::string, Outputs>> bundles(members.begin(), members.end());
  std::vector<std::string> archives(bundles.size());
  InParallel(bundles.size(), [&](std::size_t i) { archives[i] = Zip(bundles[i].second); });

  Json index = Json::Object();
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    // Changed contents give a new name; Publish then removes the archive with the old one.
    const std::string name = bundles[i].first + "_" + Hash(archives[i]);
    index.Set(bundles[i].first, name);
    files[fmt::format("{}{}", kBundles, name)] = std::move(archives[i]);
  }
  files[fmt::format("{}index.json", kBundles)] = index.Dump(true);
  return files;
}

void Publish(const Outputs& files, const fs::path& folder, BakeResult& result) {
  for (const fs::path& file : FindSources(folder, "")) {
    if (!files.contains(file.lexically_relative(folder).generic_string())) result.removed += fs::remove(file);
  }
  for (const auto& [path, bytes] : files) {
    // Equal files are left alone and keep their modification time.
    if (fs::exists(folder / path) && Files::Read(folder / path) == bytes) continue;
    WriteFile(folder / path, bytes);
    ++result.written;
  }
}

}  // namespace

BakeResult BakeAll(std::span<const Step> steps, const BakeOptions& options) {
  if (!fs::is_directory(options.source)) throw Error("no sources in " + options.source.string());
  std::vector<Task> tasks;
  for (const Step& step : steps) {
    for (Job& job : step.plan(options.source)) tasks.push_back({&step, std::move(job)});
  }
  const ResultCache cache(options.cache);
  InParallel(tasks.size(), [&](std::size_t i) { Perform(tasks[i], options, cache); });

  BakeResult result{.jobs = static_cast<int>(tasks.size())};
  for (Task& task : tasks) {
    result.baked += task.baked;
    // merge moves over just the paths that are new. Whatever stays behind in the task was already
    // made by an earlier one.
    result.outputs.merge(task.outputs);
    if (!task.outputs.empty())
      throw Error(fmt::format("{}: {} is made twice", task.Name(), task.outputs.begin()->first));
  }
  Publish(PackBundles(result.outputs), options.output, result);
  if (result.baked > 0) cache.Prune();
  return result;
}

}  // namespace Pelmar::Bake
