#pragma once

#include <deque>
#include <map>

#include "engine/rx/Subject.h"
#include "game/extras/tutorial/TutorialObjective.h"
#include "game/framework/Game.h"

namespace Pelmar {

class TutorialBubble;

/// Goes through the practice slope's objectives, and interrupts them when the player swipes or taps too fast.
class TutorialTeacher : public Component {
 public:
  void SetUp();
  Routine SmartTutorialLoop();
  /// Every tap, on the ground or not.
  void RegisterTouch();
  /// Either answer to the last objective.
  void Complete();
  /// Whenever the bubble is given something to say.
  Stream<TutorialEvents> Said() const { return said; }

  Ref<TutorialBubble> bubble;
  /// Holds the ready and not-yet buttons.
  Ref<GameObject> IamReadyBtnGO;

 private:
  using Objective = std::optional<TutorialObjective>;

  void Update() override;
  /// Without a step, the next of the queue.
  void NewPopupObjective(Objective step, bool interrupt = false, bool resume = false);
  void Raise(TutorialEvents hint);
  void InterruptDone();
  void HandleWaitCondition(const std::string& condition);
  bool IsMet(const TutorialObjective& objective) const;
  void Advance();

  std::deque<TutorialObjective> tutorialStepQueue;
  std::map<TutorialEvents, TutorialObjective> InterruptionEvents;
  Objective currentObjective;
  float currentTimer = 0;
  float interruptTimer = 0;
  bool interrupted = false;
  bool userhastouchedscreen = false;
  bool tutorialcompleted = false;

  /// The seconds between the last taps, and their mean.
  std::deque<double> touchTimes;
  double touchInterval = 1;
  double prevTouchTime = 0;
  Subject<TutorialEvents> said;
};

}  // namespace Pelmar
