/*
 * Draws one reward card from its model, both for the card that leaves the present and for the
 * pooled ones in the grid.
 */
#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Core::ChestPopup {

struct ChestPopupItemModel {
  std::string Quantity;
  Color BackgroundColor;
  Color BracketColor;
  SpritePtr Icon;
};

/// The card of one reward.
class ChestPopupItemView : public AbstractView<ChestPopupItemModel> {
 public:
  using Model = ChestPopupItemModel;
  using Pool = ObjectPool<ChestPopupItemView>;

  Ref<Label> quantity;
  Ref<UiImage> background, bracket, icon;

 protected:
  void Refresh() override {
    quantity->text = model.Quantity;
    // The text shares the background's colour, so the model carries none for it.
    quantity->color = background->color = model.BackgroundColor;
    bracket->color = model.BracketColor;
    icon->sprite = model.Icon;
    // Set both ways, since a reused card may have been without an icon before.
    icon->SetEnabled(model.Icon != nullptr);
  }
};

}  // namespace Pelmar::Core::ChestPopup
