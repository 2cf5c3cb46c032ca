/*
 * Shows a count of lives that walks towards the true one, a step for each pulse of the icon.
 * Display sets the first number, and after a delay each change of lives calls CatchUp.
 */
#include "game/menu/endscreen/EndScreenLivesBox.h"

#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::EndScreen {

namespace {

constexpr float kFirstCountDelay = 1;
constexpr float kPulseStepSeconds = 0.5f;

}  // namespace

void EndScreenLivesBox::Display(bool lifeSpent) {
  Object().SetActive(true);
  // With 4 lives left after a loss it shows 5, and the first pulse brings it to 4.
  SetLivesAmount(Player().Lives.Value() + (lifeSpent ? 1 : 0));
  Rx::Timer(kFirstCountDelay).Subscribe(UntilDestroyed(), [this] {
    Player().Lives.Subscribe(UntilDestroyed(), [this] { CatchUp(); });
  });
}

void EndScreenLivesBox::SetLivesAmount(int amount) {
  shown = amount;
  livesAmount->text = std::to_string(amount);
}

Tween EndScreenLivesBox::PulseLivesIcon() {
  Sequence pulse(UntilDestroyed());
  for (const float scale : {0.9f, 1.1f, 1.0f})
    pulse.Append(Tweens::Scale(livesIcon->Object(), scale, kPulseStepSeconds));
  return pulse;
}

Tween EndScreenLivesBox::AnimateLivesChange(int amount) {
  const Tween pulse = PulseLivesIcon();
  // Three steps of 0.5 s make 1.5 s, so the number changes at 0.75 s.
  const auto halfway = static_cast<float>(pulse.Duration() / 2);
  return Sequence(UntilDestroyed()).Append(pulse).InsertCallback(halfway, [this, amount] { SetLivesAmount(amount); });
}

void EndScreenLivesBox::CatchUp() {
  const int lives = Player().Lives.Value();
  // A change during a pulse is ignored here, as the running pulse calls back when it ends and
  // reads the lives afresh. From 2 to 5 takes three pulses.
  if (counting || lives == shown) return;
  counting = true;
  AnimateLivesChange(lives > shown ? shown + 1 : shown - 1).OnComplete([this] {
    counting = false;
    CatchUp();
  });
}

}  // namespace Pelmar::EndScreen
