#pragma once

#include "game/framework/Constants.h"
#include "game/shell/flows/TutorialRuns.h"

namespace Pelmar::Core::inline Flows {

/// The very first start: straight into the first level, with hints and a gentler rider, until it is passed.
class TutorialStage1Flow : public AbstractFlow {
 public:
  static constexpr char LevelShortCode[] = "LEVEL_FRESHSNOW_1_DLC";

  std::string PrefsKey() const override { return Constants::Tutorial::Stage1PrefsKey; }
  void ArmAsInitial() override;

 private:
  void OnDestroy() override { tapToPlayTutorialSequenceDisposable.Dispose(); }

  static void OnCoreStart();
  void OnDisplayTapToStart();
  void OnGameStarted();
  void Assist();
  /// Once, unless the run ends before.
  void AtDistance(int metres, std::function<void()> action);

  TutorialRuns runs{*this, Constants::SessionStats::Tutorial::Level1Data,
                    Constants::SessionStats::Tutorial::NumRunsToComplete1stLevel};
  int startsCount = 0;
  Subscription tapToPlayTutorialSequenceDisposable;
  Bag runDisposables;
};

}  // namespace Pelmar::Core::inline Flows
