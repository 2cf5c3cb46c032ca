#pragma once

#include "engine/ui/events/EventSystem.h"
#include "game/framework/Holders.h"

namespace Pelmar::Core {

/// The global input lock. It doesn't count: one Unlock releases every Lock.
class UILocker : public BehaviourSingleton<UILocker> {
 public:
  static void SetLock(bool lock) {
    if (const auto locker = Instance()) locker->eventSystem->SetEnabled(!lock);
  }
  static void Lock() { SetLock(true); }
  static void Unlock() { SetLock(false); }
  /// Locks until the result is disposed or `owner` ends, so that no way out can leave the game locked.
  static Subscription Hold(const Owner& owner) {
    const Subscription hold = Subscription::Within(owner);
    if (!hold) return hold;
    Lock();
    hold.OnEnd(Unlock);
    return hold;
  }

  Ref<EventSystem> eventSystem;
};

}  // namespace Pelmar::Core
