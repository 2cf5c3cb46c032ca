/*
 * Animates the wheel and binds its labels and buttons to the model's streams. PrepareSpinMonsters
 * plays the wind-up and calls back, Spin turns the panel and reports through spinCompleted, and
 * Reset returns the wheel to rest. The wind-up, the turn and the pointer's moves share the bag
 * `turn`, so Reset can cancel them together. Stashing and restoring carry the buttons' states
 * across a spin.
 */
#include "game/shop/wheel/FortuneWheelView.h"

#include <fmt/format.h>

#include "engine/physics/planar/HingeJoint2D.h"
#include "engine/tween/Tweens.h"
#include "game/shop/wheel/FortuneWheelMonstersView.h"

namespace Pelmar::FortuneWheel {
namespace {

constexpr float kTenTurns = 3600;
constexpr float kPointerHeight = 40.5f;
constexpr float kPointerLifted = 223;
constexpr float kLiftPointerAt = 2.5f;
constexpr float kLiftDuration = 0.2f;
constexpr float kDropPointerAt = 4;
constexpr float kCheerAt = 7.3f;

}  // namespace

std::string FortuneWheelView::ButtonsState::ToString() const {
  return fmt::format("Spin: {0}, AlternativeSpin: {1}, Back: {2}", Spin, AlternativeSpin, Back);
}

void FortuneWheelView::Refresh() {
  model.Coins.Subscribe(modelDisposables, [this](int coins) { coinsAmountLabel->text = std::to_string(coins); });
  // A cost of 0 swaps the normal button for the alternative one; SpinClicked merges the clicks of
  // both.
  model.SpinCost.Subscribe(modelDisposables, [this](int cost) {
    alternativeSpinButton->Object().SetActive(cost == 0);
    spinButton->Object().SetActive(cost != 0);
    spinCostLabel->text = std::to_string(cost);
  });
  model.Message.Subscribe(modelDisposables, [this](const std::string& message) {
    messageFlag->SetActive(!message.empty());
    messageFlagText->text = message;
  });
  model.SpinPossible.Subscribe(modelDisposables, [this](bool possible) {
    spinButton->interactable = alternativeSpinButton->interactable = possible;
  });
}

void FortuneWheelView::StashButtonsState() {
  stashedButtonsState = {spinButton->interactable, alternativeSpinButton->interactable, backButton->interactable};
}

void FortuneWheelView::RestoreButtonsState() {
  if (const auto state = std::exchange(stashedButtonsState, std::nullopt)) SetButtons(*state);
}

void FortuneWheelView::SetButtons(ButtonsState state) {
  spinButton->interactable = state.Spin;
  alternativeSpinButton->interactable = state.AlternativeSpin;
  backButton->interactable = state.Back;
}

void FortuneWheelView::Reset() {
  // First, so that no cancelled turn moves the panel or reports completion after the values below
  // are set.
  turn.Clear();
  SetMotorOn(false);
  fortuneClicker->SetLocalPosition({0, kPointerHeight, 0});
  fortuneWheelRotatingPanel->SetLocalRotation(kNoRotation);
  fortuneClicker->SetLocalEulerAngles({0, 0, kPointerRest});
  winnerLight->SetActive(false);
  monstersView->Reset();
}

void FortuneWheelView::PrepareSpinMonsters(Action preparedCallback) {
  monstersView->Hand(Monster::Right);
  Tween::DelayedCall(turn, prepareMonstersDuration, [this, preparedCallback = std::move(preparedCallback)] {
    // Held in this pose until SpinMonsters or Reset sets the speed back to 1, however long the
    // reply takes.
    monstersView->Pause(Monster::Right);
    if (preparedCallback) preparedCallback();
  });
}

void FortuneWheelView::Spin(float spinOffset) {
  monstersView->SpinMonsters();
  SetMotorOn(true);
  // An offset of 45 ends at 45 - 3600 = -3555 degrees, which is the same position as 45.
  Tween::Value(turn, 0.0f, spinOffset - kTenTurns, spinDuration,
               [this](float angle) { fortuneWheelRotatingPanel->SetLocalEulerAngles({0, 0, angle}); })
      .SetEase(Ease::OutExpo)
      .OnComplete([this] {
        winnerLight->SetActive(true);
        spinCompleted.OnNext();
      });
  // The pointer is lifted at 2.5 with the motor off, since the motor would work against the tween,
  // and the motor takes over again at 4. The cheer at 7.3 comes one second after the wheel stops
  // at 6.3.
  Sequence(turn)
      .InsertCallback(kLiftPointerAt,
                      [this] {
                        monstersView->Idle(Monster::Right);
                        SetMotorOn(false);
                      })
      .Insert(kLiftPointerAt, Tweens::LocalRotate(*fortuneClicker, Math::Euler(0, 0, kPointerLifted), kLiftDuration))
      .InsertCallback(kDropPointerAt, [this] { SetMotorOn(true); })
      .InsertCallback(kCheerAt, [this] { monstersView->CheerMonsters(); });
}

void FortuneWheelView::SetMotorOn(bool on) { Ref(fortuneClicker->Get<HingeJoint2D>())->useMotor = on; }

}  // namespace Pelmar::FortuneWheel
