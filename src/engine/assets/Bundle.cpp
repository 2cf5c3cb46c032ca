#include "engine/assets/Bundle.h"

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

void Bundle::Unload() {
  archive.reset();
  ForgetLoaded();
}

void Bundle::Later(AsyncOperationPtr operation, std::function<void()> load) {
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
