/*
 * Pairs a struct of streams with a view for each part of the home screen's frame. Data goes in
 * through the model, which a view draws in its override of Refresh; clicks come out as streams
 * taken straight from the buttons, so the views decide nothing about what a click does. The bottom
 * panel can also slide in and out, and that needs no change of model.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

/// The passive views of the home screen's frame. Each stream of a model gives its present value at once.
namespace Pelmar::HomeScreen {

struct TopPanelModel {
  Stream<SpritePtr> Userpic;
  Stream<int> Coins;
  Stream<int> Gems;
  Stream<std::string> Name;
  Stream<int> Level;
  Stream<float> LevelProgress;
  Stream<std::string> LevelProgressText;
};

class TopPanelView : public AbstractView<TopPanelModel> {
 public:
  using Model = TopPanelModel;

  // These getters go through the button references, so the buttons must be assigned before anyone
  // subscribes.
  Stream<> UserpicClicked() const { return userpicButton->Clicked(); }
  Stream<> BuyLifesClicked() const { return buyLifesButton->Clicked(); }
  Stream<> BuyGemsClicked() const { return buyGemsButton->Clicked(); }
  Stream<> BuyCoinsClicked() const { return buyCoinsButton->Clicked(); }

  Ref<UiImage> userpic;
  Ref<Label> coinsLabel, gemsLabel, nameLabel;
  SpritePtr defaultUserpic;
  Ref<Label> levelLabel;
  Ref<UiImage> levelProgress;
  Ref<Label> levelProgressLabel;
  Ref<Button> userpicButton, buyLifesButton, buyCoinsButton, buyGemsButton;

 protected:
  void Refresh() override;
};

struct LifesModel {
  Stream<std::string> Amount;
  /// Empty while no life is being refilled.
  Stream<std::string> Timer;
  Stream<bool> WithTimer;
};

class LifesView : public AbstractView<LifesModel> {
 public:
  using Model = LifesModel;

  Ref<GameObject> withTimerBackground, noTimerBackground;
  Ref<Label> timerText, amountText;

 protected:
  void Refresh() override;
};

struct BottomPanelModel {
  Stream<std::string> FreeGiftTimeLeft;
  Stream<int> UpgradesCount;
};

class BottomPanelView : public AbstractView<BottomPanelModel> {
 public:
  using Model = BottomPanelModel;

  // The panel is on show at y = 0, so the layout has to put its shown place there.
  void Display() { SlideTo(0); }
  void Hide();

  Ref<Label> greeGiftTimeLeftLabel;
  Ref<UiImage> upgradesArrow;
  Ref<Label> upgradesCount;
  float displayDuration = 0.3f;

 protected:
  void Refresh() override;

 private:
  void SlideTo(float y);

  // Outlives the call that starts it, so a later call can still reach a slide under way.
  Tween slide;
};

}  // namespace Pelmar::HomeScreen
