#pragma once

#include <map>

#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/gestures/PanGesture.h"
#include "game/shop/characters/views/CharactersGroupView.h"

namespace Pelmar::Characters {

struct CharactersModel {
  std::map<ShopItemCategory, CharactersGroupView::Model> Groups;
  Stream<std::string> Speed, Turn, Boost;
};

/// The rider with its stats, over the list of everything it can wear.
class CharactersView : public AbstractView<CharactersModel> {
 public:
  using Model = CharactersModel;

  Stream<Ref<PanGesture>> CharacterPan() const { return panGestureRecognizer->StateUpdated(); }
  void Display() { shopCamera->SetActive(true); }
  /// These take `speedFactor` seconds for the whole list.
  void ScrollToTop(float speedFactor);
  void ScrollTo(ShopItemCategory category, float speedFactor);
  void SetScrollLock(bool lock);
  /// Null without such a tile.
  CharactersItemView* GetItemView(const std::string& shortCode) const;

  std::vector<Ref<CharactersGroupView>> groupViews;
  Ref<PanGesture> panGestureRecognizer;
  Ref<GameObject> shopCamera;
  Ref<ScrollView> scrollRect;
  Ref<Label> speed, turn, boost;

 private:
  void Refresh() override;
  void OnDisable() override;

  Tween scrolling;
};

}  // namespace Pelmar::Characters
