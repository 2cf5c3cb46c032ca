#pragma once

#include "engine/rx/ObjectPool.h"
#include "game/framework/Holders.h"
#include "game/menu/popuptext/PopupTextMessage.h"

namespace Pelmar::Menu {

/// Something that the player tapped unlocks at this player level.
struct EmitUnlockAtMessage {
  int Level = 0;
};

}  // namespace Pelmar::Menu

namespace Pelmar::PopupText {

/// Short notices that pop up over any screen. They are markup: escape text from outside. Times are in seconds.
class PopupTextManager : public BehaviourSingleton<PopupTextManager> {
 public:
  /// Disposing the result takes the notice away early; a Bag can do that.
  Subscription DisplayMessage(std::string message, float duration = 0, float delay = 0);
  /// It stays, blinking, until the result is disposed; from the first blink on it says `message`, if there is one.
  Subscription DisplayAndStay(std::string firstTimeMessage, float duration, float delay, std::string message = {});

  Template<PopupTextMessage> messageTemplate;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Subscription InternalDisplay(std::string message, float duration, float delay, std::optional<std::string> stay);

  ObjectPool<PopupTextMessage> pool;
};

/// Through the manager, if there is one.
Subscription ShowNotice(std::string message, float duration = 0, float delay = 0);

}  // namespace Pelmar::PopupText
