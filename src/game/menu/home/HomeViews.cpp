/*
 * Binds the streams of the home screen's models to labels, images and objects. Each Refresh
 * subscribes under `modelDisposables`, and from then on the streams change the view without
 * another Refresh. The two Show overloads cover texts and whole numbers.
 */
#include "game/menu/home/HomeViews.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::HomeScreen {
namespace {

void Show(const Owner& owner, const Stream<std::string>& texts, const Ref<Label>& label) {
  // Captures the label's Ref by value, since the parameter is only a reference and the
  // subscription outlives this call.
  texts.Subscribe(owner, [label](const std::string& text) { label->text = text; });
}

void Show(const Owner& owner, const Stream<int>& numbers, const Ref<Label>& label) {
  numbers.Subscribe(owner, [label](int number) { label->text = std::to_string(number); });
}

}  // namespace

void TopPanelView::Refresh() {
  model.Userpic.Subscribe(modelDisposables,
                          [this](const SpritePtr& picture) { userpic->sprite = picture ? picture : defaultUserpic; });
  Show(modelDisposables, model.Coins, coinsLabel);
  Show(modelDisposables, model.Gems, gemsLabel);
  // Set before the subscription below can deliver the first name.
  nameLabel->literal = true;
  Show(modelDisposables, model.Name, nameLabel);
  Show(modelDisposables, model.Level, levelLabel);
  model.LevelProgress.Subscribe(modelDisposables, [this](float amount) { levelProgress->fillAmount = amount; });
  Show(modelDisposables, model.LevelProgressText, levelProgressLabel);
}

void LifesView::Refresh() {
  Show(modelDisposables, model.Amount, amountText);
  Show(modelDisposables, model.Timer, timerText);
  // Exactly one of the two backgrounds is active after each value.
  model.WithTimer.Subscribe(modelDisposables, [this](bool withTimer) {
    withTimerBackground->SetActive(withTimer);
    noTimerBackground->SetActive(!withTimer);
  });
}

void BottomPanelView::Refresh() {
  Show(modelDisposables, model.FreeGiftTimeLeft, greeGiftTimeLeftLabel);
  Show(modelDisposables, model.UpgradesCount, upgradesCount);
  // The count's label stays at 0, but the arrow goes away.
  model.UpgradesCount.Subscribe(modelDisposables, [this](int count) { upgradesArrow->Object().SetActive(count > 0); });
}

// Twice the panel's height: a panel 150 high goes to -300. It stays active and only moves.
void BottomPanelView::Hide() { SlideTo(-2 * RectTransform::Of(Object()).Size().y); }

void BottomPanelView::SlideTo(float y) {
  // Ends a slide still under way, so that two tweens don't pull the panel to different heights.
  slide.Kill();
  slide = Tweens::AnchoredMove(RectTransform::Of(Object()), Tweens::Axis::Y, y, displayDuration);
}

}  // namespace Pelmar::HomeScreen
