#pragma once

#include "game/shell/flows/MenuStageTutorialFlow.h"
#include "game/shell/flows/TutorialRuns.h"

namespace Pelmar::Core::inline Flows {

/// Has the player pick the second level on the map, and pass it.
class TutorialStage3Flow : public MenuStageTutorialFlow {
 public:
  static constexpr char LevelShortCode[] = "LEVEL_FRESHSNOW_2_DLC";

  std::string PrefsKey() const override { return Constants::Tutorial::Stage3PrefsKey; }
  void Arm() override;

 private:
  void OnMapDisplayed();
  void OnDisplayTapToStart();

  TutorialRuns runs{*this, Constants::SessionStats::Tutorial::Level2Data,
                    Constants::SessionStats::Tutorial::NumRunsToComplete2ndLevel};
  int startsCount = 0;
};

}  // namespace Pelmar::Core::inline Flows
