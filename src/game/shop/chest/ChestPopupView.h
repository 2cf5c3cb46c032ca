#pragma once

#include <map>

#include "engine/ui/controls/Button.h"
#include "game/shop/chest/ChestPopupItemInfoView.h"
#include "game/shop/chest/ChestPopupItemView.h"

namespace Pelmar::Core::ChestPopup {

struct ChestPopupModel {
  /// The rewards that are still wrapped.
  Stream<int> Counter;
  Stream<bool> CloseVisible;
  std::vector<ChestPopupItemView::Model> Items;
};

/// A present that gives up one card at a time, and in the end a grid of them all.
class ChestPopupView : public AbstractView<ChestPopupModel> {
 public:
  using Model = ChestPopupModel;
  struct Wrapping {
    SpritePtr box, lid;
  };

  Stream<> Clicked() { return clickArea->Clicked(); }
  Stream<> CloseClicked() { return closeButton->Clicked(); }
  /// When a card leaves the present, and when the grid starts to grow.
  Stream<> Revealing() const { return revealing; }
  Stream<> Expanding() const { return expanding; }

  void Display();
  void Hide();
  /// Makes it look like the present with that short code, until the next Display.
  void Wrap(const std::string& shortCode);
  Sequence AnimateCurrentItem(const ChestPopupItemView::Model& itemModel,
                              const ChestPopupItemInfoView::Model& itemInfoModel);
  void CollapseItems();
  Sequence ExpandItems();
  Sequence CollapseCurrentAndInfo() { return CollapseCurrentAndInfo(currentItemCollapseDuration); }
  Sequence CollapseCurrentAndInfo(float duration);
  void AnimatePresent();
  void StopAnimatePresent() { disposables.Clear(); }

  Ref<UiImage> clickArea;
  Ref<Label> counter;
  float currentItemCollapseDuration = 0.1f;
  Ref<Button> closeButton;
  Ref<UiImage> presentTop, presentBox;
  /// The one under "" is the usual.
  std::map<std::string, Wrapping> wrappings;
  float presentTopDuration = 0.1f;
  Ref<GameObject> presentForeground;
  float presentPulseScale = 1.05f;
  float presentPulseDuration = 0.2f;
  Ref<GameObject> currentItemSource, currentItemDestination;
  Ref<ChestPopupItemView> currentItem;
  float currentItemDuration = 0.25f;
  Ref<ChestPopupItemInfoView> itemInfoView;
  Template<ChestPopupItemView> itemTemplate;
  Ref<GameObject> itemViewsContainer;
  float itemScaleInDuration = 0.1f;

 protected:
  void Clear() override;
  void Refresh() override;

 private:
  ChestPopupItemView::Pool& Cards();

  std::optional<ChestPopupItemView::Pool> itemViewPools;
  Subject<> revealing;
  Subject<> expanding;
};

}  // namespace Pelmar::Core::ChestPopup
