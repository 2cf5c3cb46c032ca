/*
 * Reads assets from a zip archive held in memory, at once or in a later frame. Asynchronous loads
 * go through Later, which queues a step with Bundles; that runs it, records what it throws and
 * marks the operation done. Unload drops the archive, after which Has answers false, while Read
 * and steps still queued throw.
 */
#include "engine/assets/Bundle.h"

#include <future>

#include "engine/assets/AssetError.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/World.h"

namespace Pelmar::Engine {

Bundle::Bundle(std::string bundleName, std::string bytes)
    : name(std::move(bundleName)), archive(std::make_unique<ZipArchive>(name, std::move(bytes))) {}

Bundle::~Bundle() = default;

bool Bundle::Has(std::string_view file) const { return archive && archive->Has(file); }

std::string Bundle::Read(std::string_view file) const {
  RequireLoaded();
  return archive->Read(file);
}

std::shared_ptr<AssetOperation<Image>> Bundle::LoadPictureAsync(std::string file) {
  auto operation = std::make_shared<AssetOperation<Image>>();
  // The future holds the only copy of the picture, which the operation then shares: a picture of a few megabytes
  // is never held twice.
  std::shared_future<std::shared_ptr<Image>> decoded;
  std::exception_ptr failure;
  try {
    if (Has(file)) {
      std::string bytes = Read(file);
      decoded = std::async(std::launch::async, [bytes = std::move(bytes), file = std::move(file)] {
        return std::make_shared<Image>(Image::DecodePng(bytes, file));
      });
    }
  } catch (...) {
    // Kept for the queued step, so that a failed read surfaces through the operation and not from
    // this call.
    failure = std::current_exception();
  }
  Later(operation, [operation, decoded, failure] {
    if (failure) std::rethrow_exception(failure);
    // Waits here if the thread is still decoding, and rethrows what the decoding threw.
    if (decoded.valid()) operation->asset = decoded.get();
  });
  return operation;
}

void Bundle::Unload() {
  archive.reset();
  ForgetLoaded();
}

void Bundle::Later(AsyncOperationPtr operation, std::function<void()> load) {
  // `self` keeps the bundle alive until the step runs, which the bare `this` captured by LoadAsync
  // relies on.
  World::Get<Bundles>().Queue(std::move(operation), [self = shared_from_this(), load = std::move(load)] {
    self->RequireLoaded();
    load();
    return true;
  });
}

void Bundle::RequireLoaded() const {
  if (!archive) throw AssetError("the bundle " + name + " has been unloaded");
}

}  // namespace Pelmar::Engine
