/*
 * Animates the present popup. Setting a model fills a grid with pooled cards and ties the counter
 * and the buttons to its streams. AnimateCurrentItem then flies a single card out of the present
 * and shows its info, CollapseCurrentAndInfo shrinks both away, and CollapseItems followed by
 * ExpandItems grows the grid. The animations are returned as sequences, so the order between them
 * is up to the caller.
 */
#include "game/shop/chest/ChestPopupView.h"

#include "engine/ui/UiTweens.h"
#include "game/framework/ui/CanvasGroupFader.h"

namespace Pelmar::Core::ChestPopup {
namespace {

constexpr float kLidFlight = 1000;

}  // namespace

void ChestPopupView::Display() {
  closeButton->Object().SetActive(false);
  presentTop->Rectangle().SetAnchoredPosition({0, 0});
  presentTop->color.a = 1;
  Wrap({});
  CanvasGroupFader::StartFadeOnObject(*this, true, true);
}

void ChestPopupView::Hide() {
  CanvasGroupFader::StartFadeOnObject(*this, false, true);
  StopAnimatePresent();
  itemInfoView->Hide();
  Clear();
}

void ChestPopupView::Wrap(const std::string& shortCode) {
  const auto found = wrappings.find(shortCode);
  // An unknown code leaves the present as it is.
  if (found == wrappings.end()) return;
  presentBox->sprite = found->second.box;
  presentTop->sprite = found->second.lid;
}

void ChestPopupView::Clear() {
  AbstractView::Clear();
  Cards().ReturnAll();
}

void ChestPopupView::Refresh() {
  model.Counter.Subscribe(modelDisposables, [this](int left) { counter->text = std::to_string(left); });
  model.CloseVisible.Subscribe(modelDisposables, [this](bool visible) {
    closeButton->Object().SetActive(visible);
    // After each value just one of the two is active, the close button or the click area.
    clickArea->Object().SetActive(!visible);
  });
  int index = 0;
  for (const ChestPopupItemView::Model& item : model.Items) {
    ChestPopupItemView& card = Cards().Rent();
    // Keeps the grid in the order of Items, whatever order the pool hands its cards out in.
    card.Object().SetSiblingIndex(index++);
    card.SetModel(item);
  }
}

ChestPopupItemView::Pool& ChestPopupView::Cards() {
  // Made on first use, so a Clear before any model just finds an empty pool.
  return itemViewPools ? *itemViewPools : itemViewPools.emplace(itemTemplate, *itemViewsContainer);
}

Sequence ChestPopupView::AnimateCurrentItem(const ChestPopupItemView::Model& itemModel,
                                            const ChestPopupItemInfoView::Model& itemInfoModel) {
  GameObject& card = currentItem->Object();
  card.SetPosition(currentItemSource->Position());
  card.SetLocalScale(0);
  currentItem->SetModel(itemModel);
  // Stops the pulses of the reward before, which would otherwise run on under the new model.
  itemInfoView->Hide();
  itemInfoView->SetModel(itemInfoModel);

  const Sequence sequence(UntilDestroyed());
  // Once the lid has flown it is no longer at the origin, so later cards skip this part until
  // Display puts it back.
  if (RectTransform& lid = presentTop->Rectangle(); lid.AnchoredPosition() == Vec2(0)) {
    // It fades too, as on a tall screen its flight ends in sight.
    sequence.Append(Tweens::AnchoredMove(lid, Tweens::Axis::Y, kLidFlight, presentTopDuration))
        .Join(Tweens::Fade(*presentTop, 0, presentTopDuration).SetEase(Ease::InQuart));
  }
  // The info view's Display below is called while the chain is built, not when its turn comes: the
  // panel is active at once, but at scale 0.
  return sequence.AppendCallback([this] { revealing.OnNext(); })
      .Append(Tweens::Move(card, currentItemDestination->Position(), currentItemDuration).SetEase(Ease::OutCubic))
      .Join(Tweens::Scale(card, 1, currentItemDuration).SetEase(Ease::OutBack))
      .Append(itemInfoView->Display());
}

void ChestPopupView::CollapseItems() {
  for (const auto& card : Cards().Rented()) card->Object().SetLocalScale(0);
}

Sequence ChestPopupView::ExpandItems() {
  const Sequence sequence(UntilDestroyed());
  sequence.AppendCallback([this] { expanding.OnNext(); });
  for (const auto& card : Cards().Rented()) {
    // Appended and not joined, so the cards grow one after another: ten of them at 0.1 s take a
    // second.
    sequence.Append(Tweens::Scale(card->Object(), 1, itemScaleInDuration).SetEase(Ease::OutBack));
  }
  return sequence;
}

Sequence ChestPopupView::CollapseCurrentAndInfo(float duration) {
  const Sequence sequence(UntilDestroyed());
  sequence.Append(Tweens::Scale(itemInfoView->Object(), 0, duration))
      .Join(Tweens::Scale(currentItem->Object(), 0, duration));
  if (duration <= 0) sequence.Complete();
  return sequence;
}

void ChestPopupView::AnimatePresent() {
  if (!presentForeground) return;
  // A second call would otherwise stack another endless pulse on the first. With the scale back at
  // 1, the pulse swings between 1 and presentPulseScale.
  StopAnimatePresent();
  presentForeground->SetLocalScale(1);
  Tweens::Scale(*presentForeground, presentPulseScale, presentPulseDuration)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .OwnedBy(disposables);
}

}  // namespace Pelmar::Core::ChestPopup
