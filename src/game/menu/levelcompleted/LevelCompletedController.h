#pragma once

#include "game/framework/Holders.h"

namespace Pelmar::Core {
struct PendingEndRewards;
}

namespace Pelmar::LevelCompleted {

class LevelCompletedView;

/// Back on the map, adds what the runs have earned to the game's copy of the account, and shows it.
class LevelCompletedController : public BehaviourSingleton<LevelCompletedController> {
 public:
  /// Credits everything at once, and opens unless it is only coins. Steps that were still playing give way.
  void Display(const PendingEndRewards& pendingEndRewards);
  /// Publishes LevelCompletedHidingMessage.
  void Hide();
  /// Until it has faded out.
  bool IsShown() const;

  Ref<LevelCompletedView> view;

 private:
  Bag playing;
};

}  // namespace Pelmar::LevelCompleted
