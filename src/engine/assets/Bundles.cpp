/*
 * Runs queued jobs each time the Replies phase comes round, and fetches bundles by means of them.
 * A download first looks in the cache, then asks Web and polls the reply; Accept checks the hash,
 * opens the archive and stores the bytes. `opened` holds the bundles in the order of loading, and
 * `jobs` the steps that have yet to finish.
 */
#include "engine/assets/Bundles.h"

#include <fmt/format.h>

#include <utility>

#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Web.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Pelmar::Engine {

std::shared_ptr<BundleOperation> Bundles::Download(const std::string& url, const std::string& name,
                                                   const Hash128& hash) {
  auto operation = std::make_shared<BundleOperation>();
  // `download` lives in the closure between calls: null on the first, then the request being
  // polled.
  Queue(operation, [=, this, download = std::shared_ptr<WebOperation>()]() mutable {
    if (!download) {
      if (std::optional<std::string> cached = cache ? cache->Find(name, hash) : std::nullopt) {
        operation->bundle = Open(name, std::move(*cached));
        return true;
      }
      download = World::Get<Web>().Send({.url = url});
    }
    operation->progress = download->progress;
    if (download->isDone) operation->bundle = Accept(*download, name, hash);
    return download->isDone;
  });
  return operation;
}

BundlePtr Bundles::Accept(const WebOperation& download, const std::string& name, const Hash128& hash) {
  if (download.error) std::rethrow_exception(download.error);
  const std::string& bytes = download.response.body;
  if (Hash128::Of(bytes) != hash) throw AssetError(fmt::format("the download of the bundle {} is damaged", name));
  // Opened before it is stored, so bytes that aren't a sound archive throw before they reach the
  // cache.
  BundlePtr bundle = Open(name, bytes);
  try {
    if (cache) cache->Store(name, hash, bytes);
  } catch (const Files::Error& error) {
    Log::Warning(error.what());  // a full disk only costs another download
  }
  return bundle;
}

BundlePtr Bundles::Open(const std::string& name, std::string bytes) {
  opened = Loaded();
  for (const BundlePtr& bundle : opened) {
    // The loaded bundle wins whatever its hash was, and the new bytes are dropped.
    if (bundle->Name() == name) return bundle;
  }
  return opened.emplace_back(std::make_shared<Bundle>(name, std::move(bytes)));
}

std::vector<BundlePtr> Bundles::Loaded() const {
  std::vector<BundlePtr> loaded = opened;
  std::erase_if(loaded, [](const BundlePtr& bundle) { return !bundle->IsLoaded(); });
  return loaded;
}

void Bundles::Queue(AsyncOperationPtr operation, std::function<bool()> step) {
  jobs.push_back({std::move(operation), std::move(step)});
}

void Bundles::Run(Phase phase) {
  if (phase != Phase::Replies) return;
  // Taking the list first lets a step queue further jobs without disturbing this loop; they wait
  // for the next run.
  for (Job& job : std::exchange(jobs, {})) {
    try {
      if (!job.step()) {
        jobs.push_back(std::move(job));
        continue;
      }
    } catch (...) {
      job.operation->error = std::current_exception();
    }
    job.operation->progress = 1;
    job.operation->isDone = true;
  }
}

}  // namespace Pelmar::Engine
