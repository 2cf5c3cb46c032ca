#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::FortuneWheel {

class FortuneWheelMonstersView;

struct FortuneWheelViewModel {
  Stream<int> Coins;
  /// 0 when a ticket pays.
  Stream<int> SpinCost;
  Stream<bool> SpinPossible;
  /// Empty for none.
  Stream<std::string> Message;
};

/// The wheel with its pointer, buttons and notice. Times are in seconds, angles in degrees.
class FortuneWheelView : public AbstractView<FortuneWheelViewModel> {
 public:
  using IModel = FortuneWheelViewModel;
  static constexpr float spinDuration = 6.3f;
  static constexpr float prepareMonstersDuration = 1;
  /// The pointer's own up is where it points.
  static constexpr float kPointerRest = 179;

  struct ButtonsState {
    std::string ToString() const;
    bool Spin, AlternativeSpin, Back;
  };

  Stream<> SpinClicked() { return spinButton->Clicked().Merge(alternativeSpinButton->Clicked()); }
  Stream<> BackClicked() { return backButton->Clicked(); }
  Stream<> SpinCompleted() const { return spinCompleted; }

  void StashButtonsState();
  void DisableButtons() { SetButtons({}); }
  /// Does nothing unless a state is stashed.
  void RestoreButtonsState();
  /// Also stops a wind-up or a turn.
  void Reset();
  void PrepareSpinMonsters(Action preparedCallback);
  /// Ten turns clockwise, to rest at `spinOffset`.
  void Spin(float spinOffset);
  void SetMotorOn(bool on);

  Ref<GameObject> fortuneWheelRotatingPanel, fortuneClicker;
  Ref<Button> alternativeSpinButton, spinButton, backButton;
  Ref<GameObject> messageFlag;
  Ref<Label> messageFlagText, coinsAmountLabel, spinCostLabel;
  Ref<FortuneWheelMonstersView> monstersView;
  /// Lights the slot under the pointer once the wheel has stopped.
  Ref<GameObject> winnerLight;

 protected:
  void Refresh() override;

 private:
  void SetButtons(ButtonsState state);

  Subject<> spinCompleted;
  std::optional<ButtonsState> stashedButtonsState;
  Bag turn;
};

}  // namespace Pelmar::FortuneWheel
