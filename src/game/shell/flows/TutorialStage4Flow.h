#pragma once

#include "game/shell/flows/MenuStageTutorialFlow.h"

namespace Pelmar::Core::inline Flows {

/// Has the player upgrade the frog, and ride as him.
class TutorialStage4Flow : public MenuStageTutorialFlow {
 public:
  static constexpr char FrogShortCode[] = "CHARACTER_FROG";

  std::string PrefsKey() const override { return Constants::Tutorial::Stage4PrefsKey; }
  void Arm() override;

 private:
  static bool CanUpgrade();
  void OnPopup();
  void OnUpgrading();
  void OnEquipping();
  void Finish();
};

}  // namespace Pelmar::Core::inline Flows
