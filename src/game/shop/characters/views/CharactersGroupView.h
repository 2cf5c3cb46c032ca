#pragma once

#include "engine/rx/ReactiveCollection.h"
#include "game/shop/characters/views/CharactersItemView.h"

namespace Pelmar::Characters {

struct CharactersGroupModel {
  std::string Header;
  /// Only replacements are followed.
  std::shared_ptr<ReactiveCollection<CharactersItemView::Model>> Items;
};

/// A category's heading and tiles.
class CharactersGroupView : public AbstractView<CharactersGroupModel> {
 public:
  using Model = CharactersGroupModel;

  ShopItemCategory Section() const { return section; }
  RectTransform& Header() const { return *header; }
  /// Null without such a tile.
  CharactersItemView* TryGetItemView(const std::string& shortCode) const;

  ShopItemCategory section = ShopItemCategory::Characters;
  Ref<RectTransform> header;
  Ref<Label> headerText;
  CharactersItemView::Pool pool;

 private:
  void Refresh() override;
};

}  // namespace Pelmar::Characters
