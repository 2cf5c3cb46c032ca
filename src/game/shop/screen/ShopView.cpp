/*
 * Draws the shop's sections with pooled tiles and scrolls between them. A refresh returns a
 * section's tiles to its pool and rents new ones in the order of the model; click streams and
 * lookups then work on the rented tiles. Each section of the model needs a counterpart in
 * `sections`.
 */
#include "game/shop/screen/ShopView.h"

#include <stdexcept>

#include "engine/rx/Rx.h"
#include "engine/ui/layout/Layout.h"
#include "game/framework/ui/UiExtensions.h"

namespace Pelmar::Shop {

void ShopView::Refresh() {
  model.FreeGiftAvailable.Subscribe(modelDisposables, [this](bool due) { freeGiftItem->Object().SetActive(due); });
  for (const SectionModel& section : model.Sections) {
    ShopItemView::Pool& pool = PoolOf(section.Type);
    // Done before the check of Display, so a hidden section keeps no rented tiles.
    pool.ReturnAll();
    SectionOf(section.Type).header->Object().SetActive(section.Display);
    SectionOf(section.Type).container->SetActive(section.Display);
    if (!section.Display) continue;
    for (const ShopItemView::Model& item : section.Items) {
      ShopItemView& tile = pool.Rent();
      // A pool may hand out tiles in another order than they stand in; this makes the layout
      // follow the model.
      tile.Object().SetAsLastSibling();
      tile.SetModel(item);
    }
  }
}

// Merges the clicks of the tiles rented now; after a refresh the caller must subscribe again.
Stream<Ref<ShopItemView>> ShopView::SectionClickedAsObservable(SectionType type) {
  std::vector<Stream<Ref<ShopItemView>>> taps;
  for (const auto& tile : PoolOf(type).Rented()) taps.push_back(tile->Clicked());
  return Rx::Merge(taps);
}

Ref<ShopItemView> ShopView::GetItemView(SectionType type, const std::string& shortCode) {
  for (const auto& tile : PoolOf(type).Rented()) {
    if (tile->GetModel().ShortCode == shortCode) return tile;
  }
  return {};
}

void ShopView::ScrollTo(SectionType type) {
  scrolling.Clear();
  // The tiles may have been made in this very frame.
  Layout::Rebuild(scrollRect->content->Object());
  // Complete jumps to the end of the movement, so nothing is left running.
  Utils::ScrollTo(*scrollRect, *SectionOf(type).header, 0).Complete();
}

void ShopView::ScrollToTop(float speedFactor) {
  scrolling.Clear();
  VectircalScrollTo(*scrollRect, 1, speedFactor).SetEase(Ease::OutCubic).OwnedBy(scrolling);
}

const ShopView::Section& ShopView::SectionOf(SectionType type) const {
  for (const Section& section : sections) {
    if (section.type == type) return section;
  }
  throw std::logic_error("The shop's layout lacks a section");
}

ShopItemView::Pool& ShopView::PoolOf(SectionType type) {
  const Section& section = SectionOf(type);
  // The pool is made on first use; later calls find the same one, with its tiles.
  return pools.try_emplace(type, section.itemTemplate, *section.container).first->second;
}

}  // namespace Pelmar::Shop
