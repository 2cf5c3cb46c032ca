#pragma once

#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/levels/Level.h"
#include "game/menu/details/LevelDetailsBadge.h"

namespace Pelmar::LevelDetails {

struct LevelDetailsPopupModel {
  Map::LevelPtr Level;
  LevelDetailsBadgeModel LevelDetailsIcon;
  std::string Header;
  std::string LevelNumber;
  ReactiveCommand<Map::LevelPtr> PlayCommand;
  ReactiveCommand<> NoLivesPlayCommand;
};

/// Each of its two play buttons shows only while its command is allowed.
class LevelDetailsPopupView : public AbstractView<LevelDetailsPopupModel> {
 public:
  using Model = LevelDetailsPopupModel;

  struct Tab {
    Ref<Button> button;
    Ref<GameObject> selected;
  };

  void Display();
  void Hide();
  /// Lights one of the three tabs, which then ignores taps.
  void Select(const Tab& chosen);

  Stream<> CloseClicked() const { return closeButton->Clicked(); }
  Stream<> ObjectivesClicked() const { return objectivesTab.button->Clicked(); }
  Stream<> FriendsClicked() const { return friendsTab.button->Clicked(); }
  Stream<> GlobalClicked() const { return globalTab.button->Clicked(); }

  Ref<LevelDetailsBadge> levelDetailsBadge;
  Ref<Label> header, levelNumber;
  /// Behind the number, and hidden for a level without one.
  Ref<GameObject> levelNumberPlate;
  Ref<Button> playButton, noLivesPlayButton, closeButton;
  Tab objectivesTab, friendsTab, globalTab;

 protected:
  void Refresh() override;
};

}  // namespace Pelmar::LevelDetails
