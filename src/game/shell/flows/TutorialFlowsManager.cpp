/*
 * Links each flow's completion to the arming of its successor, then starts one flow as the initial
 * one. Progress is read back from the flows' preferences, so a restart resumes at the first flow
 * not yet completed.
 */
#include "game/shell/flows/TutorialFlowsManager.h"

#include "engine/assets/Preferences.h"
#include "game/framework/Constants.h"

namespace Pelmar::Core::inline Flows {

void TutorialFlowsManager::Awake() {
  BehaviourSingleton::Awake();
  for (std::size_t i = 0; i < flows.size(); ++i) {
    // With three flows, 0 arms 1, 1 arms 2, and 2 arms standardFlow.
    const Ref<AbstractFlow> next = i + 1 < flows.size() ? flows[i + 1] : standardFlow;
    flows[i]->Completed().Subscribe(UntilDestroyed(), [next] { next->Arm(); });
  }
  InitialFlow().ArmAsInitial();
}

AbstractFlow& TutorialFlowsManager::InitialFlow() const {
  if (skipTutorial) return *standardFlow;
  if (overrideFlow) return *overrideFlow;
  for (const Ref<AbstractFlow>& flow : flows) {
    if (!flow->IsCompleted()) return *flow;
  }
  return *standardFlow;
}

void TutorialFlowsManager::ForceStandardFlow() {
  if (standardFlow->IsArmed()) return;
  // Disarmed rather than completed: completing would save the preference and arm the next flow.
  for (const Ref<AbstractFlow>& flow : flows) flow->Disarm();
  standardFlow->ArmAsInitial();
}

void TutorialFlowsManager::MarkTutorialCompleted() {
  // The last first: if the game ends half-way, the next start comes here again.
  for (auto flow = flows.rbegin(); flow != flows.rend(); ++flow) (*flow)->SaveCompletedToPrefs();
}

bool IsTutorialCompleted() {
  const auto manager = TutorialFlowsManager::Instance();
  // Without a manager the preference alone decides.
  return (manager && manager->skipTutorial) || World::Get<Preferences>().HasKey(Constants::Tutorial::CompletedPrefsKey);
}

}  // namespace Pelmar::Core::inline Flows
