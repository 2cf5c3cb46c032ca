#pragma once

#include "game/framework/Holders.h"
#include "game/shop/chest/ChestPopupView.h"

namespace Pelmar::Core::ChestPopup {

/// The part of a reward popup that doesn't depend on where the rewards come from: their cards, and the reveal.
class ChestReveal : public Component {
 public:
  struct ItemViewModels {
    ChestPopupItemView::Model ItemViewModel;
    ChestPopupItemInfoView::Model ItemInfoViewModel;
  };
  using Cards = std::vector<std::optional<ItemViewModels>>;

  /// At each close.
  Stream<> Hidden() const { return hidden; }
  void Hide();
  /// Absent when nothing was won.
  std::optional<ItemViewModels> GetCurrencyViewModels(const std::string& shortCode, const std::string& name, int owned,
                                                      int got) const;
  /// Absent for an unknown item.
  std::optional<ItemViewModels> GetItemViewModels(const std::string& shortCode, int quantity, int level) const;

  Ref<ChestPopupView> view;
  SpritePtr blueProgress, greenProgress, goldProgress, blueArrow, greeArrow;

 protected:
  void OnEnable() override;
  void Show(const Cards& cards);

 private:
  void RevealNext();
  void RevealAll();

  ReactiveProperty<bool> closeVisible;
  ReactiveProperty<int> nextItem;
  Subject<> hidden;
  std::vector<ItemViewModels> items;
  Tween step;
  Bag inputLock;
  bool allRevealed = false;
  bool shown = false;
};

/// Shows rewards of the kind T as a present to unwrap. They are the player's from the start: the rest is show.
template <class T, class TSelf>
class AbstractChestPopupController : public BehaviourSingleton<TSelf, ChestReveal> {
 public:
  using ChestReveal::GetItemViewModels;

  virtual void Display(const T& sourceData) {
    // The cards first: they count up from what the player had.
    this->Show(GetItemViewModels(sourceData));
    ApplyData(sourceData);
  }

 protected:
  virtual void ApplyData(const T& sourceData) = 0;
  virtual ChestReveal::Cards GetItemViewModels(const T& sourceData) = 0;

 private:
  // Only the controller that names itself here can be built on this.
  AbstractChestPopupController() = default;
  friend TSelf;
};

}  // namespace Pelmar::Core::ChestPopup
