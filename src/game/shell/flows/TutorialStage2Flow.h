#pragma once

#include "game/shell/flows/MenuStageTutorialFlow.h"

namespace Pelmar::Core::inline Flows {

/// Has the player put on the snowboard that the first level gave.
class TutorialStage2Flow : public MenuStageTutorialFlow {
 public:
  static constexpr char SnowboadShortCode[] = "GEAR_SNOWBOARD_BASIC";

  std::string PrefsKey() const override { return Constants::Tutorial::Stage2PrefsKey; }
  void Arm() override;

 private:
  void OnPopup();
  void OnEquipped();
};

}  // namespace Pelmar::Core::inline Flows
