/*
 * Shows one item's model and passes on taps on its buttons and stage tiles. Setting the look and
 * opening the popup are separate: Refresh copies the model into the widgets, while Display fades
 * the popup in and hands out the stream of taps. Plain fields are copied once per refresh, but
 * live ones are followed through subscriptions kept with the model. Subscriptions handed in by the
 * caller last until Hide instead.
 */
#include "game/shop/characters/popups/CharactersInfoPopup.h"

#include "engine/rx/Rx.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/framework/ui/UiExtensions.h"
#include "game/shell/flows/Messages.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/shop/characters/popups/CharactersItemPreview.h"

namespace Pelmar::Characters {
namespace {

ScreenMask& DisplayedMask() {
  ScreenMask& mask = *ScreenMaskInstance::Instance();
  mask.Display();
  return mask;
}

}  // namespace

// Hidden and Disabled are applied separately, so a button with both is inactive and also not
// interactable.
void ApplyButtonState(Button& button, ButtonState state) {
  button.Object().SetActive(!HasFlags(state, ButtonState::Hidden));
  button.interactable = !HasFlags(state, ButtonState::Disabled);
}

// The popup opens on the call itself, not when the stream is subscribed to. Taps don't close it;
// the caller decides when to call Hide.
Stream<CharactersInfoPopup::Result> CharactersInfoPopup::Display() {
  visible = true;
  Broker::Publish<CharactersInfoPopupDisplaingMessage>();
  FadeIn(*this);
  const auto taps = [this](Button& button, ResultType type) {
    // The model is read at the time of the tap, so a result carries the item shown then, even if
    // the model was replaced after Display.
    return button.Clicked().Select([this, type] { return Result{model, type}; });
  };
  return Rx::Merge<Result>({taps(*purchaseButton, ResultType::Purchase), taps(*upgradeButton, ResultType::Upgrade),
                            taps(*closeButton, ResultType::Close)});
}

void CharactersInfoPopup::Hide() {
  visible = false;
  AnimateArrow(false);
  charactersItemPreview->Hide();
  FadeOut(*this);
  // Ends the caller's subscriptions to the buttons and tiles, so the next Display must be
  // subscribed to anew; otherwise old and new handlers would both answer.
  extenalDisposables.Clear();
}

Subscription CharactersInfoPopup::AddExternalDisposable(const Subscription& disposable) {
  extenalDisposables.Add(disposable);
  return disposable;
}

void CharactersInfoPopup::SetModelStage(int stage) { charactersItemPreview->SetModelStage(stage); }

Subscription CharactersInfoPopup::SetScreenMaskOnPurchaseButton() {
  return DisplayedMask().CreateHoleWithPaw(*purchaseButton);
}

Subscription CharactersInfoPopup::SetScreenMaskOnUpgradeButton() {
  return DisplayedMask().CreateHoleWithPaw(*upgradeButton);
}

Subscription CharactersInfoPopup::SetScreenMaskOnUpgradeProgress() {
  return DisplayedMask().CreateHole(*upgradeProgress);
}

void CharactersInfoPopup::Clear() {
  AbstractView::Clear();
  // The arrow's tween is held apart from the model's subscriptions, so it has to be stopped
  // separately.
  AnimateArrow(false);
}

void CharactersInfoPopup::Refresh() {
  charactersItemPreview->Display(model.ShortCode);
  // The preview gets its item first, then the stage to show it at.
  SetModelStage(model.SelectedStage);
  ShowStages();

  icon->sprite = model.Icon;
  upgradeProgress->Object().SetActive(model.DisplayUpgradeProgress);
  header->text = model.Header;
  typeText->text = model.TypeText;
  rarityText->text = model.RarityText;
  rarityBackground->color = model.RarityColor;
  FollowModel();

  ApplyButtonState(*purchaseButton, model.PurchaseButtonState);
  ApplyButtonState(*upgradeButton, model.UpgradeButtonState);
  purchaseButtonText->text = model.PurchaseButtonText;
  upgradeGivesText->Object().SetActive(!model.UpgradeGivesText.empty());
  upgradeGivesText->text = model.UpgradeGivesText;
}

void CharactersInfoPopup::ShowStages() {
  stageViewsPool.ReturnAll();
  for (const CharactersItemStageView::Model& stage : model.Stages) {
    CharactersItemStageView& tile = stageViewsPool.Rent();
    tile.SetModel(stage);
    // The pool may hand tiles back in another order than they stand in the layout; moving each to
    // the end restores the order of model.Stages.
    tile.Object().SetAsLastSibling();
    // Bound to the model, so a tile that is reused for the next model doesn't report one tap
    // twice.
    tile.Clicked().Subscribe(modelDisposables, [this](const auto& tapped) { stageClicked.OnNext(tapped); });
  }
}

void CharactersInfoPopup::FollowModel() {
  const auto follow = [this]<class T>(const Live<T>& field, T& shown) {
    // Holds a reference into the widget, so the widget must outlive the subscription.
    field->Subscribe(modelDisposables, [&shown](const T& value) { shown = value; });
  };
  follow(model.ProgressText, progressText->text);
  follow(model.LevelProgress, levelProgress->fillAmount);
  follow(model.SpeedProgress, speedProgress->fillAmount);
  follow(model.ControlProgress, controlProgress->fillAmount);
  follow(model.BoostProgress, boostProgress->fillAmount);
  follow(model.UpgradeButtonText, upgradeButtonText->text);
  follow(model.ProgressSprite, levelProgress->sprite);
  follow(model.ArrowSprite, arrow->sprite);
  model.DisplayArrow->Subscribe(modelDisposables, [this](bool shown) { arrow->Object().SetActive(shown); });
  model.AnimateArrow->Subscribe(modelDisposables, [this](bool animate) { AnimateArrow(animate); });
}

void CharactersInfoPopup::AnimateArrow(bool animate) {
  arrowTween.Kill();
  // A killed tween leaves the arrow wherever it was, so it is put back before a new one starts
  // from there.
  arrow->Rectangle().SetAnchoredPosition({0, 0});
  if (animate) arrowTween = AnimateAsUpgradeAvailableArrow(*arrow, 0.2f);
}

}  // namespace Pelmar::Characters
