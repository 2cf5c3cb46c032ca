#pragma once

#include "game/shell/flows/Messages.h"

namespace Pelmar::Core::inline Flows {

/// A piece of the game's script. It is armed while its object is active, and then listens to the screens' messages.
class AbstractFlow : public Component {
 public:
  /// The preference whose presence marks it completed.
  virtual std::string PrefsKey() const = 0;
  virtual bool IsCompleted() const;
  virtual void Complete();
  /// For a game that has already started.
  virtual void Arm() { Object().SetActive(true); }
  /// It has to start the game.
  virtual void ArmAsInitial() { Object().SetActive(true); }
  virtual void Disarm() { Object().SetActive(false); }

  bool IsArmed() const { return IsActiveAndEnabled(); }
  Stream<Ref<AbstractFlow>> Completed() const { return completed; }
  void SaveCompletedToPrefs() const;

 protected:
  static Stream<> InitializeActiveCharacterManager();

  /// Until the flow is disarmed.
  template <class Message, class Handler>
  Subscription ReceiveMessage(Handler handler) {
    return Broker::Receive<Message>().Subscribe(UntilDisabled(), std::move(handler));
  }
  template <class Message, class Handler>
  Subscription ReceiveSingleMessage(Handler handler) {
    return Broker::Receive<Message>().First().Subscribe(UntilDisabled(), std::move(handler));
  }

 private:
  Subject<Ref<AbstractFlow>> completed;
};

}  // namespace Pelmar::Core::inline Flows
