#include "game/shop/characters/views/CharactersGroupView.h"

namespace Pelmar::Characters {

CharactersItemView* CharactersGroupView::TryGetItemView(const std::string& shortCode) const {
  for (const auto& tile : pool.Rented()) {
    if (tile->GetModel().ShortCode == shortCode) return tile.Get();
  }
  return nullptr;
}

void CharactersGroupView::Refresh() {
  headerText->text = model.Header;
  pool.ReturnAll();
  std::vector<SpritePtr> portraits;
  for (const CharactersItemView::Model& item : model.Items->Items()) {
    CharactersItemView& tile = pool.Rent();
    tile.Object().SetAsLastSibling();
    tile.SetModel(item);
    portraits.push_back(item.Picture);
  }
  // Most tiles are out of view until the list is scrolled: their portraits are read meanwhile, on another thread.
  Sprite::ReadAhead(portraits);
  model.Items->Replaced().Subscribe(
      modelDisposables, [this](const auto& change) { pool.Rented().at(change.index)->SetModel(change.newValue); });
}

}  // namespace Pelmar::Characters
