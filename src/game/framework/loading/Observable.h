#pragma once

#include "base/Json.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Hash128.h"
#include "game/framework/utils/RxExtensions.h"

namespace Pelmar::Map {
class LevelSelector;
}

namespace Pelmar::Core {

inline namespace Descriptors {
class ShopPortraitsDescriptor;
}
struct PelmarLevel;
using PelmarLevelPtr = std::shared_ptr<PelmarLevel>;

/// Bundles carry no code: the scenes say here, once, how a template's JSON becomes objects.
struct BundleTemplates {
  std::function<void(GameObject& root, const Json& description, const BundlePtr& bundle)> build;
};

/// The game's slow loads, each as a stream that completes once. An object NAME is the bundle's file "NAME.json".
namespace Observable {

/// The download starts at the call. A loaded bundle of that name, in any letter case, is given at once.
Stream<BundlePtr> LoadAssetBundle(const std::string& url, const std::string& name, const Hash128& hash,
                                  const Progress& progress = {});
/// Throws AssetError when the address names no version.
Hash128 GetURLHash(const std::string& url);

/// Throws when `bundle` is null.
void AnnounceObjectLoad(const BundlePtr& bundle, const std::string& name, const std::type_info& type);
[[noreturn]] void ThrowObjectNotFound(const BundlePtr& bundle, const std::string& name, const std::type_info& type);

template <class T>
Stream<std::shared_ptr<T>> LoadObjectFromBundle(const BundlePtr& bundle, const std::string& name,
                                                const Progress& progress = {}) {
  AnnounceObjectLoad(bundle, name, typeid(T));
  const auto operation = bundle->LoadAsync<T>(name + ".json");
  return AsAsyncOperationSafeObservable(operation, progress).Select([=] {
    if (!operation->asset) ThrowObjectNotFound(bundle, name, typeid(T));
    return operation->asset;
  });
}

/// As `LoadAssetBundle`, with the address's own version; a bad address fails the stream.
Stream<BundlePtr> LoadAssetBundle(const std::string& url, const std::string& name, const Progress& progress);

template <class T>
Stream<std::shared_ptr<T>> LoadObjectFromBundle(const std::string& bundleUrl, const std::string& bundleName,
                                                const std::string& objectName, const Progress& progress = {}) {
  return LoadAssetBundle(bundleUrl, bundleName, progress).SelectMany([=](const BundlePtr& bundle) {
    return LoadObjectFromBundle<T>(bundle, objectName, progress);
  });
}

/// One instance in the active scene, however many subscribe.
Stream<Ref<GameObject>> LoadTemplateFromBundle(const BundlePtr& bundle, const std::string& name,
                                               const Progress& progress = {});
Stream<std::shared_ptr<Map::LevelSelector>> LoadLevelSelector(const std::string& url, const Progress& progress = {});
Stream<std::shared_ptr<ShopPortraitsDescriptor>> LoadShopPortraitDescriptor(const std::string& url,
                                                                            const Progress& progress = {});
Stream<PelmarLevelPtr> LoadPelmarLevel(const std::string& shortCode, const std::string& commonBundleURL,
                                       const std::string& bundleURL, const Progress& progress = {});
/// With a common bundle that is already loaded.
Stream<PelmarLevelPtr> LoadPelmarLevel(const std::string& shortCode, const BundlePtr& commonBundle,
                                       const std::string& commonBundleURL, const std::string& bundleURL,
                                       const Progress& progress = {});
/// "LEVEL_FRESHSNOW_1_DLC" gives "LEVEL_FRESHSNOW_COMMON_DLC".
std::string CommonBundleName(const std::string& levelShortCode);

/// Completes, without a value, in the first later frame in which no loaded bundle has one of the names.
Stream<> EnsureBundlesUnloaded(std::vector<std::string> names);

using Factory = std::function<Stream<>()>;
/// Runs the factories' streams one after another, from the first subscription on, and emits once after the last.
Stream<> Chain(std::vector<Factory> factories, const Progress& progress = {});

}  // namespace Observable
}  // namespace Pelmar::Core
