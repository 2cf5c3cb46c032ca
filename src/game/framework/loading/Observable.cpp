/*
 * Turns bundle downloads, and the loading of objects out of bundles, into streams, and builds a
 * whole level from two bundles. LoadPelmarLevel asks for the bundles, AssembleLevel waits for both
 * and stores them in one PelmarLevel, and FillLevel adds the backdrops and then the template with
 * its LevelDescriptor. BundleTemplates must have its `build` set before a template is loaded.
 * Streams that put objects into the scene are shared, so that a second subscriber doesn't create
 * them again.
 */
#include "game/framework/loading/Observable.h"

#include <strings.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Url.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/framework/Constants.h"
#include "game/framework/Logger.h"
#include "game/framework/loading/JsonFile.h"
#include "game/framework/utils/Extensions.h"
#include "game/levels/LevelDescriptor.h"
#include "game/levels/LevelSelector.h"
#include "game/state/PelmarLevel.h"
#include "game/state/catalogues/ShopPortraitsDescriptor.h"

namespace Pelmar::Core::Observable {
namespace {

const Logger logger("LevelLoadingObservable", false);

/// A backdrop that the bundle lacks is null.
Stream<SpritePtr> LoadBackdrop(const BundlePtr& bundle, const std::string& name, const Progress& progress) {
  const auto operation = bundle->LoadPictureAsync(name + ".png");
  return AsAsyncOperationSafeObservable(operation, progress).Select([=] {
    // Taken, so that the operation holds no second copy for as long as the level lives.
    const std::shared_ptr<Image> picture = std::exchange(operation->asset, nullptr);
    if (!picture) return SpritePtr();
    const auto texture = std::make_shared<Texture>(std::move(*picture));
    // Once the GPU has it, only the file's bytes stay, should its copy be made again.
    texture->KeepOnlyAlphaOnceSent([png = std::make_shared<const std::string>(bundle->Read(name + ".png")), name] {
      // The closure owns the file's bytes and the name, so it doesn't need the bundle any more.
      return Image::DecodePng(*png, name);
    });
    return Sprite::FromTexture(texture, name);
  });
}

// Both bundles must already be set on the level. The three backdrops are requested together, and
// the template only once all of them have arrived.
Stream<PelmarLevelPtr> FillLevel(const PelmarLevelPtr& level, const Progress& progress) {
  // Capturing by reference is enough, as the three calls are made before this function returns.
  const auto backdrop = [&](const char* name) { return LoadBackdrop(level->CommonBundle, name, progress); };
  // The template comes last, so that a damaged backdrop leaves no half-made level in the scene.
  return ZipToTuple(backdrop("mountains_bg"), backdrop("mountains_bg_plus1"), backdrop("mountains_bg_plus2"))
      .SelectMany([=](const std::tuple<SpritePtr, SpritePtr, SpritePtr>& sprites) {
        level->BackgroundSprites = {get<0>(sprites), get<1>(sprites), get<2>(sprites)};
        return LoadTemplateFromBundle(level->Bundle, level->ShortCode, progress);
      })
      .Select([level](const Ref<GameObject>& object) {
        level->Descriptor = object->Get<LevelDescriptor>();
        if (level->Descriptor) return level;
        // The instance is already in the scene by now, and would stay there after the failed load.
        Destroy(*object);
        throw AssetError(level->ShortCode + " is not a level");
      });
}

Stream<PelmarLevelPtr> AssembleLevel(const PelmarLevelPtr& level, const Stream<BundlePtr>& common,
                                     const Stream<BundlePtr>& own, const Progress& progress) {
  // Runs after AssembleLevel has returned, so it holds the level and the progress by value.
  const auto fill = [=](const std::tuple<BundlePtr, BundlePtr>& bundles) {
    std::tie(level->CommonBundle, level->Bundle) = bundles;
    logger.LogFormat("BundlesLoaded {2} common bundle {0}, level bundle {1}", level->CommonBundle->Name(),
                     level->Bundle->Name(), level->ShortCode);
    return FillLevel(level, progress);
  };
  // Without Share each subscriber would run `fill` again and put another level into the scene.
  return ZipToTuple(common, own).SelectMany(fill).Share();
}

}  // namespace

Stream<BundlePtr> LoadAssetBundle(const std::string& url, const std::string& name, const Hash128& hash,
                                  const Progress& progress) {
  auto& bundles = World::Get<Bundles>();
  for (const BundlePtr& bundle : bundles.Loaded()) {
    // Only the name counts here. A loaded bundle is given whatever its address or hash, so another
    // version under the same name can be had only after the first is unloaded.
    if (strcasecmp(bundle->Name().c_str(), name.c_str()) == 0) return Rx::Return(bundle);
  }
  const auto download = bundles.Download(url, name, hash);
  return AsAsyncOperationSafeObservable(download, progress).Select([download] { return download->bundle; });
}

Stream<BundlePtr> LoadAssetBundle(const std::string& url, const std::string& name, const Progress& progress) {
  try {
    return LoadAssetBundle(url, name, GetURLHash(url), progress);
  } catch (const AssetError&) {
    // GetURLHash throws during the call, before there is a stream. Caught here, its error reaches
    // the subscriber instead of the caller.
    return Rx::Throw<BundlePtr>(std::current_exception());
  }
}

Hash128 GetURLHash(const std::string& url) {
  logger.Log("GetURLHash " + Url::ForLog(url));
  const std::optional<Hash128> hash = Hash128::Parse(Constants::GetFileHashString(url));
  if (!hash) throw AssetError(Url::ForLog(url) + " names no version");
  return *hash;
}

void AnnounceObjectLoad(const BundlePtr& bundle, const std::string& name, const std::type_info& type) {
  // Comes before the null test, so that an enabled logger also shows the call that fails, with an
  // empty bundle name.
  logger.LogFormat("LoadObjectFromBundle bundle {}, name {}, type {}", bundle ? bundle->Name() : "", name,
                   TypeName(type));
  if (!bundle) throw std::invalid_argument("LoadObjectFromBundle null bundle ");
}

// Needs a bundle for its name; AnnounceObjectLoad has already turned null away by the time
// LoadObjectFromBundle gets here.
void ThrowObjectNotFound(const BundlePtr& bundle, const std::string& name, const std::type_info& type) {
  throw AssetError(
      fmt::format("Object '{0}' of type '{1}' not found in bundle '{2}", name, TypeName(type), bundle->Name()));
}

Stream<Ref<GameObject>> LoadTemplateFromBundle(const BundlePtr& bundle, const std::string& name,
                                               const Progress& progress) {
  if (!bundle) throw std::invalid_argument("LoadTemplateFromBundle null bundle");
  const auto instantiate = [=](const std::shared_ptr<JsonFile>& file) {
    return Ref(Instantiate([&](GameObject& root) {
      root.name = name;
      // An empty `build` would throw std::bad_function_call here. The root has its name before
      // `build` runs.
      World::Get<BundleTemplates>().build(root, file->json, bundle);
    }));
  };
  return LoadObjectFromBundle<JsonFile>(bundle, name, progress).Select(instantiate).Share();
}

Stream<std::shared_ptr<Map::LevelSelector>> LoadLevelSelector(const std::string& url, const Progress& progress) {
  const std::string name = Constants::LEVEL_SELECTOR_DLC;
  // The bundle and the object inside it go by the same name.
  return LoadObjectFromBundle<Map::LevelSelector>(url, name, name, progress);
}

Stream<std::shared_ptr<ShopPortraitsDescriptor>> LoadShopPortraitDescriptor(const std::string& url,
                                                                            const Progress& progress) {
  const std::string name = Constants::SHOP_ICONS_SHORTCODE;
  return LoadAssetBundle(url, name, progress).SelectMany([=](const BundlePtr& bundle) {
    // The descriptor keeps each picture's bytes, so the archive needn't stay in memory as well.
    return LoadObjectFromBundle<ShopPortraitsDescriptor>(bundle, name, progress)
        .Do([bundle](const std::shared_ptr<ShopPortraitsDescriptor>&) { bundle->Unload(); });
  });
}

Stream<PelmarLevelPtr> LoadPelmarLevel(const std::string& shortCode, const std::string& commonBundleURL,
                                       const std::string& bundleURL, const Progress& progress) {
  logger.LogFormat("LoadPelmarLevel shortCode {}, commonBundleURL {}, bundleURL {}", shortCode,
                   Url::ForLog(commonBundleURL), Url::ForLog(bundleURL));
  // Tested before any download starts. When both addresses are empty, the error names the common
  // one.
  if (commonBundleURL.empty() || bundleURL.empty()) {
    const std::string which = commonBundleURL.empty() ? "Common bundle" : "Bundle";
    return Rx::Throw<PelmarLevelPtr>(MakeError(which + "URL is not provided"));
  }
  const Stream<BundlePtr> common = LoadAssetBundle(commonBundleURL, CommonBundleName(shortCode), progress);
  return AssembleLevel(std::make_shared<PelmarLevel>(shortCode, commonBundleURL, bundleURL), common,
                       LoadAssetBundle(bundleURL, shortCode, progress), progress);
}

Stream<PelmarLevelPtr> LoadPelmarLevel(const std::string& shortCode, const BundlePtr& commonBundle,
                                       const std::string& commonBundleURL, const std::string& bundleURL,
                                       const Progress& progress) {
  // The level's own download gets an empty Progress, so the caller hears only of the loading out
  // of the bundles. `commonBundle` must not be null, since `fill` asks for its name.
  return AssembleLevel(std::make_shared<PelmarLevel>(shortCode, commonBundleURL, bundleURL), Rx::Return(commonBundle),
                       LoadAssetBundle(bundleURL, shortCode, Progress()), progress);
}

std::string CommonBundleName(const std::string& levelShortCode) {
  const std::size_t last = levelShortCode.rfind('_');
  if (last == std::string::npos) return "COMMON";
  // In "LEVEL_FRESHSNOW_1_DLC" `last` is 17 and the underscore before it is at 15, so `start` is
  // 16 and the "1" is replaced. With a single underscore rfind gives npos, which wraps to 0 when 1
  // is added: "SNOW_DLC" becomes "COMMON_DLC".
  const std::size_t start = levelShortCode.substr(0, last).rfind('_') + 1;
  return levelShortCode.substr(0, start) + "COMMON" + levelShortCode.substr(last);
}

// Unloads nothing itself; it only waits until others have done so.
Stream<> EnsureBundlesUnloaded(std::vector<std::string> names) {
  const auto anyLoaded = [names] {
    return IndexOf(World::Get<Bundles>().Loaded(), [&](const BundlePtr& bundle) {
             // Letter case matters here, unlike in LoadAssetBundle.
             return std::find(names.begin(), names.end(), bundle->Name()) != names.end();
           }) >= 0;
  };
  const auto log = [names] {
    Logger::Log("EnsureBundlesUnloadedObservable", fmt::format("Bundles {} unloaded", fmt::join(names, ",")));
  };
  // Looks again on each update. Where drops every value, so that subscribers get only the
  // completion.
  return RunFor(World::UntilQuit(),
                Rx::EveryUpdate().TakeWhile(anyLoaded).Where([] { return false; }).DoOnCompleted(log));
}

Stream<> Chain(std::vector<Factory> factories, const Progress& progress) {
  Stream<> steps;
  for (std::size_t i = 0; i < factories.size(); ++i) {
    // Four factories report 0.25, 0.5, 0.75 and 1, however long each one takes.
    const float done = static_cast<float>(i + 1) / static_cast<float>(factories.size());
    // Defer calls a factory only when its turn comes, so it can build on what the earlier ones
    // have done.
    steps = steps.Concat(Rx::Defer(factories[i]).DoOnCompleted([progress, done] {
      if (progress) progress(done);
    }));
  }
  // WhenAll makes one emission of whatever the steps emit, and Share keeps a second subscriber
  // from running the factories again.
  return Rx::WhenAll({steps}).Share();
}

}  // namespace Pelmar::Core::Observable
