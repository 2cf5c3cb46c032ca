#pragma once

#include "game/framework/Holders.h"
#include "game/shell/flows/AbstractFlow.h"

namespace Pelmar::Core::inline Flows {

/// Arms the flow that starts the game, and each next one as the last completes.
class TutorialFlowsManager : public BehaviourSingleton<TutorialFlowsManager> {
 public:
  bool NotStartedYet() const { return !flows.empty() && !flows.front()->IsCompleted(); }
  void ForceStandardFlow();
  /// For an account that is past the onboarding on a device that isn't.
  void MarkTutorialCompleted();

  bool skipTutorial = false;
  /// The onboarding, in order.
  std::vector<Ref<AbstractFlow>> flows;
  Ref<AbstractFlow> standardFlow;
  /// To start with instead of the first that isn't completed.
  Ref<AbstractFlow> overrideFlow;

 protected:
  void Awake() override;

 private:
  AbstractFlow& InitialFlow() const;
};

bool IsTutorialCompleted();

}  // namespace Pelmar::Core::inline Flows
