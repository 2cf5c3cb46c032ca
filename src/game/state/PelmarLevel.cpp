/*
 * Takes a level apart and clears its pointers, so that a second call finds nothing left to unload.
 */
#include "game/state/PelmarLevel.h"

#include "game/framework/loading/Observable.h"
#include "game/levels/LevelDescriptor.h"

namespace Pelmar::Core {

Stream<> PelmarLevel::Dispose(bool unloadCommonBundle) {
  std::vector<std::string> unloaded;
  const auto unload = [&unloaded](const BundlePtr& bundle) {
    unloaded.push_back(bundle->Name());
    bundle->Unload();
  };
  if (CommonBundle && unloadCommonBundle) {
    BackgroundSprites.clear();
    unload(CommonBundle);
  }
  if (Bundle) unload(Bundle);
  if (Descriptor) Destroy(Descriptor->Object());
  Descriptor = nullptr;
  // `CommonBundle` is dropped even when it stays loaded, since the level that follows holds its
  // own pointer.
  CommonBundle = Bundle = nullptr;
  return unloaded.empty() ? Stream<>() : Observable::EnsureBundlesUnloaded(unloaded);
}

}  // namespace Pelmar::Core
