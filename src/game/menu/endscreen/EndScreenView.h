#pragma once

#include "engine/rx/ReactiveCommand.h"
#include "game/menu/map/LevelBadgeView.h"

namespace Pelmar::EndScreen {

struct EndScreenModel {
  struct TabSet {
    bool Social = false, Global = false, Reward = false, Objectives = false;
  };
  struct ButtonSet {
    bool Share = false, Replay = false, Continue = false;
  };

  /// Of this run; the badge has the level's best.
  int Stars = 0;
  Map::LevelBadgeModel LevelBadge;
  ReactiveCommand<> FriendsButtonCommand, GlobalButtonCommand, RewardButtonCommand, ObjectivesButtonCommand;
  TabSet Tabs;
  ButtonSet Buttons;
  ReactiveCommand<> ShareCommand, ReplayCommand, NoLivesReplayCommand, ContinueCommand;
};

/// The result panel: the level's badge, the stars, the tabs and the buttons.
class EndScreenView : public AbstractView<EndScreenModel> {
 public:
  using Model = EndScreenModel;

  /// Slides up from below its place.
  void Display();
  /// After each new model has been drawn.
  Stream<> Refreshed() const { return refreshed; }

  Ref<RectTransform> anchor;
  Ref<Map::LevelBadgeView> levelBadgeView;
  float displayTime = 0.25f;
  std::vector<Ref<UiImage>> stars;
  SpritePtr fullStar, emptyStar;
  Ref<Button> friendsButton, globalButton, rewardButton, objectivesButton;
  Ref<Button> shareButton, continueButton, replayButton, noLivesReplayButton;
  /// Leads to the instant replay, whose director shows it and listens to it.
  Ref<Button> watchButton;

 protected:
  void Refresh() override;

 private:
  void BindReactiveCommandToButton(const ReactiveCommand<>& command, Button& button, bool shown);
  void BindByVisibility(const ReactiveCommand<>& command, Button& button, bool shown);

  Subject<> refreshed;
};

}  // namespace Pelmar::EndScreen
