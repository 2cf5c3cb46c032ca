/*
 * Stores a flow's completion as a preference and announces it through the completed stream.
 */
#include "game/shell/flows/AbstractFlow.h"

#include "engine/assets/Preferences.h"
#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"

namespace Pelmar::Core::inline Flows {

bool AbstractFlow::IsCompleted() const { return World::Get<Preferences>().HasKey(PrefsKey()); }

void AbstractFlow::Complete() {
  // Disarmed before the announcement, so that this flow's own subscriptions have ended when a
  // subscriber arms the next one.
  Disarm();
  SaveCompletedToPrefs();
  completed.OnNext(this);
}

void AbstractFlow::SaveCompletedToPrefs() const {
  auto& preferences = World::Get<Preferences>();
  preferences.SetInt(PrefsKey(), 1);
  preferences.Save();
}

Stream<> AbstractFlow::InitializeActiveCharacterManager() {
  return ActiveCharacterManager::Instance()->CreateCharacter();
}

}  // namespace Pelmar::Core::inline Flows
