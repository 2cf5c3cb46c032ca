#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/System.h"

namespace Pelmar::Engine {

struct WebOperation;

struct BundleOperation : AsyncOperation {
  /// Null when it has failed.
  BundlePtr bundle;
};

/// Fetches bundles through the cache and keeps them until they are unloaded: `World::Get<Bundles>()`.
class Bundles : public System {
 public:
  /// Without a cache.
  Bundles() = default;
  explicit Bundles(const std::filesystem::path& cacheFolder) : cache(cacheFolder) {}

  /// Ends in a later frame, whether or not the operation is kept. Content that doesn't match `hash`
  /// fails it. If a bundle of that name is loaded by then, that one is the result.
  std::shared_ptr<BundleOperation> Download(const std::string& url, const std::string& name, const Hash128& hash);
  /// In the order of loading.
  std::vector<BundlePtr> Loaded() const;

  void Run(Phase phase) override;

 private:
  friend class Bundle;

  struct Job {
    AsyncOperationPtr operation;
    /// Called each frame until it returns true or throws.
    std::function<bool()> step;
  };

  void Queue(AsyncOperationPtr operation, std::function<bool()> step);
  BundlePtr Open(const std::string& name, std::string bytes);
  BundlePtr Accept(const WebOperation& download, const std::string& name, const Hash128& hash);

  std::optional<BundleCache> cache;
  std::vector<BundlePtr> opened;
  std::vector<Job> jobs;
};

}  // namespace Pelmar::Engine
