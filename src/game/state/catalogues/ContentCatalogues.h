#pragma once

#include "game/state/catalogues/Descriptors.h"
#include "game/state/catalogues/ShopPortraitsDescriptor.h"
#include "game/state/records/ServerAccount.h"

namespace Pelmar::Core {

/// A hub's catalogues. Each list starts with the one that ships with the game; a download appends the later stages.
struct ContentCatalogues {
  ContentCatalogues();

  /// Completes when every kind that has an address, and isn't there yet, has arrived.
  Stream<> LoadStagesBundles(const ServerStagesBundles& addresses, const Progress& progress);
  /// Throws when there is neither a catalogue nor an address.
  Stream<> LoadShopPortraitDescriptor(const std::string& url, const Progress& progress);

  std::vector<CharactersDescriptor> charactersDescriptors;
  std::vector<GearDescriptor> gearDescriptors;
  std::vector<AccessoriesDescriptor> accessoriesDescriptors;
  CharactersRedboxDescriptor charactersRedboxDescriptor;
  EmbeddedAccessoriesDescriptor embeddedAccessoriesDescriptor;
  std::shared_ptr<const ShopPortraitsDescriptor> shopPortraitsDescriptor;

 private:
  template <class Entry, class Descriptor>
  Stream<> AppendStagesBundleObservable(const std::string& url, const std::string& name, std::vector<Descriptor>& list,
                                        const Progress& progress);

  Bag downloads;
};

}  // namespace Pelmar::Core
