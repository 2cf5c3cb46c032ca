#pragma once

#include "engine/ui/gestures/Joystick.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/run/Messages.h"
#include "game/shell/flows/Messages.h"

namespace Pelmar {

/// Hands the on-screen joystick's knob to the rider, from the run's start to its end.
class ActiveCharacterInputProvider : public Component {
 public:
  Ref<Joystick> joystick;

 private:
  void Start() override {
    joystick->Moved().Subscribe(UntilDestroyed(), [](Vec2 value) {
      if (const auto characters = ActiveCharacterManager::Instance()) characters->UpdateJoystickValuesSticky(value);
    });
    joystick->SetEnabled(false);
    Broker::Receive<Run::GameStartedMessage>().Subscribe(UntilDestroyed(), [this] { joystick->SetEnabled(true); });
    Broker::Receive<EndRunMessage>().Subscribe(UntilDestroyed(), [this] { joystick->SetEnabled(false); });
  }
};

}  // namespace Pelmar
