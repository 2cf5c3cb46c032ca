/*
 * Draws the result panel from its model and wires the buttons to the model's commands. Refresh
 * sets the badge, buttons, tabs and stars and then emits on `refreshed`, while Display only
 * activates the panel and slides it in. The subscriptions made here are owned by
 * `modelDisposables`.
 */
#include "game/menu/endscreen/EndScreenView.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"

namespace Pelmar::EndScreen {

void EndScreenView::Display() {
  Object().SetActive(true);
  // Starts one panel height below the target, so a repeated Display slides in from the bottom
  // again.
  anchor->SetAnchoredPosition({anchor->AnchoredPosition().x, -anchor->Size().y});
  Tweens::AnchoredMove(*anchor, {0, 0}, displayTime).SetEase(Ease::OutCirc);
}

void EndScreenView::Refresh() {
  levelBadgeView->SetModel(model.LevelBadge);

  // Both replay buttons share one flag; which of them is seen then depends on whether its own
  // command can execute.
  BindByVisibility(model.ReplayCommand, *replayButton, model.Buttons.Replay);
  BindByVisibility(model.NoLivesReplayCommand, *noLivesReplayButton, model.Buttons.Replay);
  BindReactiveCommandToButton(model.ContinueCommand, *continueButton, model.Buttons.Continue);
  BindReactiveCommandToButton(model.ShareCommand, *shareButton, model.Buttons.Share);

  BindReactiveCommandToButton(model.FriendsButtonCommand, *friendsButton, model.Tabs.Social);
  BindReactiveCommandToButton(model.GlobalButtonCommand, *globalButton, model.Tabs.Global);
  BindReactiveCommandToButton(model.RewardButtonCommand, *rewardButton, model.Tabs.Reward);
  BindReactiveCommandToButton(model.ObjectivesButtonCommand, *objectivesButton, model.Tabs.Objectives);

  // With Stars at 2, indexes 0 and 1 get the full sprite and the rest the empty one.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->sprite = i < model.Stars ? fullStar : emptyStar;
  refreshed.OnNext();
}

void EndScreenView::BindReactiveCommandToButton(const ReactiveCommand<>& command, Button& button, bool shown) {
  button.Object().SetActive(shown);
  button.Bind(modelDisposables, command);
}

void EndScreenView::BindByVisibility(const ReactiveCommand<>& command, Button& button, bool shown) {
  button.Object().SetActive(shown);
  // Leaves before subscribing, otherwise CanExecute could reactivate a button that the model
  // hides.
  if (!shown) return;
  command.CanExecute().Subscribe(modelDisposables, [&button](bool allowed) { button.Object().SetActive(allowed); });
  button.Clicked().Subscribe(modelDisposables, [command] { command.Execute(); });
}

}  // namespace Pelmar::EndScreen
