/*
 * Plays the reveal of a won item as one timed sequence and takes it down again. Refresh fills in
 * the picture and texts, Display starts the sequence from a tiny portrait, and Hide stops it and
 * puts the panel back below the screen, where the next Display expects it.
 */
#include "game/shop/wheel/FortuneWheelPopupView.h"

#include "engine/tween/Tweens.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/popups/CharactersInfoPopupOld.h"
#include "game/shop/wheel/FortuneWheelMonstersView.h"

namespace Pelmar::FortuneWheel {
namespace {

using Tweens::Axis;

constexpr float kPanelAt = 4;
constexpr float kStep = 0.25f;
constexpr float kPortraitHeight = 472.53f;
constexpr float kBelowScreen = -1737;

}  // namespace

void FortuneWheelPopupView::Refresh() {
  image->sprite = model.Sprite;
  image->SetEnabled(model.Sprite != nullptr);
  title->text = model.Title;
  description->text = model.Description;
}

void FortuneWheelPopupView::Display() {
  disposables.Clear();
  canvas->SetActive(true);
  portrait->SetLocalScale(0.05f);
  portrait->SetLocalPosition(Vec3(0));
  // At 3 seconds the portrait grows from 0.05 to 1.2 within a quarter second; at 4 it shrinks to
  // 0.66 and rises while the panel slides up.
  Sequence(disposables)
      .InsertCallback(kPortraitAt,
                      [this] {
                        portrait->SetActive(true);
                        Object().SetActive(true);
                      })
      .Insert(kPortraitAt + 0.01f, Tweens::Scale(*portrait, 1.2f, kStep).SetEase(Ease::OutBack))
      .Insert(kPanelAt, Tweens::Scale(*portrait, 0.66f, kStep).SetEase(Ease::OutQuad))
      .Insert(kPanelAt, Tweens::LocalMove(*portrait, Axis::Y, kPortraitHeight, kStep).SetEase(Ease::OutQuad))
      .Insert(kPanelAt, Tweens::LocalMove(Object(), Axis::Y, 0, kStep).SetEase(Ease::OutCubic))
      .InsertCallback(kPanelAt, [this] { monstersView->IdleMonsters(); });
}

void FortuneWheelPopupView::Hide() {
  // Otherwise a sequence still running would switch the popup on again after it was hidden.
  disposables.Clear();
  canvas->SetActive(false);
  if (const auto characters = Characters::CharactersController::Instance()) characters->charactersInfoPopupOld->Hide();
  Object().SetActive(false);
  portrait->SetActive(false);
  Object().SetLocalPosition({0, kBelowScreen, 0});
}

}  // namespace Pelmar::FortuneWheel
