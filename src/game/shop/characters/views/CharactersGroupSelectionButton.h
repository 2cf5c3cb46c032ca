/*
 * Ties a button to its model's command and passes the numbers from the model's stream to
 * OnCountChanged, which updates the arrow and its label.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/GameTypes.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Characters {

struct CharactersGroupSelectionModel {
  ReactiveCommand<> OnClickCommand;
  Stream<int> Count;
};

/// Jumps to a category, and says how many of its items can be upgraded.
class CharactersGroupSelectionButton : public AbstractView<CharactersGroupSelectionModel> {
 public:
  using Model = CharactersGroupSelectionModel;

  ShopItemCategory Category() const { return category; }
  void OnCountChanged(int count) {
    // A count of zero hides the arrow, though the label is still written.
    arrow->SetActive(count > 0);
    arrowCount->text = std::to_string(count);
  }

  Ref<Button> clickArea;
  // Set on the view itself; the model carries no category and Refresh leaves this alone.
  ShopItemCategory category = ShopItemCategory::Characters;
  Ref<GameObject> arrow;
  Ref<Label> arrowCount;

 private:
  void Refresh() override {
    clickArea->Bind(modelDisposables, model.OnClickCommand);
    model.Count.Subscribe(modelDisposables, [this](int count) { OnCountChanged(count); });
  }
};

}  // namespace Pelmar::Characters
