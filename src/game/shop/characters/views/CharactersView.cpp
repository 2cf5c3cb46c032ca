/*
 * Passes each group of the model to the view of its section, keeps the three stat labels up to
 * date and scrolls the list. One tween field serves both kinds of scroll, so a new scroll replaces
 * the one under way.
 */
#include "game/shop/characters/views/CharactersView.h"

#include "engine/ui/layout/Layout.h"
#include "game/framework/ui/UiExtensions.h"

namespace Pelmar::Characters {

void CharactersView::ScrollToTop(float speedFactor) {
  // Two scrolls at once would fight over the position.
  scrolling.Kill();
  scrolling = VectircalScrollTo(*scrollRect, 1, speedFactor);
}

void CharactersView::ScrollTo(ShopItemCategory category, float speedFactor) {
  Layout::Rebuild(scrollRect->content->Object());  // the tiles may be of this very frame
  for (const auto& group : groupViews) {
    // A category without a view leaves a running scroll untouched.
    if (group->Section() != category) continue;
    scrolling.Kill();
    scrolling = Utils::ScrollTo(*scrollRect, group->Header(), speedFactor);
  }
}

void CharactersView::SetScrollLock(bool lock) {
  panGestureRecognizer->SetEnabled(!lock);
  scrollRect->SetEnabled(!lock);
}

CharactersItemView* CharactersView::GetItemView(const std::string& shortCode) const {
  for (const auto& group : groupViews) {
    if (CharactersItemView* tile = group->TryGetItemView(shortCode)) return tile;
  }
  return nullptr;
}

void CharactersView::Refresh() {
  for (const auto& view : groupViews) {
    // A view whose section is absent from the model is skipped and keeps what it showed.
    if (const auto group = model.Groups.find(view->Section()); group != model.Groups.end()) {
      view->SetModel(group->second);
    }
  }
  model.Speed.Subscribe(modelDisposables, [this](const std::string& text) { speed->text = text; });
  model.Turn.Subscribe(modelDisposables, [this](const std::string& text) { turn->text = text; });
  model.Boost.Subscribe(modelDisposables, [this](const std::string& text) { boost->text = text; });
}

void CharactersView::OnDisable() {
  // Display switches this camera on; it goes off together with the view.
  if (shopCamera) shopCamera->SetActive(false);
}

}  // namespace Pelmar::Characters
