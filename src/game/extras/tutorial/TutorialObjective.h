#pragma once

#include <string>

namespace Pelmar {

enum class TutorialEvents { NOTHING, STEP_1, STEP_2, STEP_3, COMPLETE, TIMING, TAP_LESS, TAP_ANYWHERE, SWIPING };

/// One thing that the practice slope's bubble says: an objective, or a hint that interrupts one.
struct TutorialObjective {
  TutorialEvents identifier = TutorialEvents::NOTHING;
  std::string description;
  bool usesInterruptBackground = false;
  bool timedEvent = true;
  /// Seconds: the least that an objective stays, and all that a hint does.
  float duartion = 6;
  bool waitCondition = false;
  std::string condition = "awoidsnowmenfortenseconds";
};

}  // namespace Pelmar
