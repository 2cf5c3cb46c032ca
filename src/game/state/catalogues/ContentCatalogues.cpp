/*
 * Fetches the later looks of characters, gear and accessories, and the shop's portraits.
 * LoadStagesBundles merges one stream per kind, and each arriving file becomes one more descriptor
 * at the end of that kind's list. The portraits are kept behind a single shared pointer instead,
 * which is filled once and then reused.
 */
#include "game/state/catalogues/ContentCatalogues.h"

#include "engine/assets/Url.h"
#include "game/framework/Constants.h"
#include "game/framework/Logger.h"
#include "game/framework/loading/Observable.h"

namespace Pelmar::Core {
namespace {

// The catalogue that ships with the game plus one download. It is both the reserved capacity and
// the limit on appending, so an append never reallocates a list.
constexpr std::size_t kCompleteList = 2;

}  // namespace

// A list never moves, so that the entries of its first catalogue can be held across a download.
ContentCatalogues::ContentCatalogues() {
  charactersDescriptors.reserve(kCompleteList);
  gearDescriptors.reserve(kCompleteList);
  accessoriesDescriptors.reserve(kCompleteList);
}

template <class Entry, class Descriptor>
Stream<> ContentCatalogues::AppendStagesBundleObservable(const std::string& url, const std::string& name,
                                                         std::vector<Descriptor>& list, const Progress& progress) {
  if (url.empty() || list.size() >= kCompleteList) return {};
  const auto append = [&list](const std::shared_ptr<StageTexturesFile>& file) {
    std::vector<Entry> entries;
    // Only the shared base, short code and textures, is filled. Models, components and the like
    // stay empty here and have to come from the list's first catalogue.
    for (const IStageTexturesProvider& stages : file->entries) entries.push_back({stages});
    // Checked again on arrival: two calls made before either download ends both pass the first
    // check, and the second file is then dropped.
    if (list.size() < kCompleteList) list.emplace_back(std::move(entries));
  };
  return RunFor(downloads, Observable::LoadObjectFromBundle<StageTexturesFile>(url, name, name, progress).Do(append))
      .AsUnit();
}

Stream<> ContentCatalogues::LoadStagesBundles(const ServerStagesBundles& addresses, const Progress& progress) {
  namespace Names = Constants::StagesBundles;
  return Rx::Merge<Unit>({
      AppendStagesBundleObservable<Character>(addresses.Characters, Names::Characters, charactersDescriptors, progress),
      AppendStagesBundleObservable<Gear>(addresses.Gear, Names::Gear, gearDescriptors, progress),
      AppendStagesBundleObservable<CharacterAccesory>(addresses.Accessories, Names::Accessories, accessoriesDescriptors,
                                                      progress),
  });
}

Stream<> ContentCatalogues::LoadShopPortraitDescriptor(const std::string& url, const Progress& progress) {
  // Comes before the address check, so an empty address is no error once the catalogue is there.
  if (shopPortraitsDescriptor) {
    Logger::Log(this, "shopPortraitsDescriptor already loaded");
    return Rx::Return();
  }
  if (url.empty()) throw std::runtime_error("Unable to load shop portrain descriptor");
  Logger::Log(this, "Loading shopPortraitsDescriptor from " + Url::ForLog(url));
  const auto keep = [this](const std::shared_ptr<ShopPortraitsDescriptor>& loaded) {
    shopPortraitsDescriptor = loaded;
  };
  return RunFor(downloads, Observable::LoadShopPortraitDescriptor(url, progress).Do(keep)).AsUnit();
}

}  // namespace Pelmar::Core
