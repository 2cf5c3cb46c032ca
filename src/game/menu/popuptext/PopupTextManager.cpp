/*
 * Lends notices from a pool and runs each through one sequence: wait, pop up and, for a staying
 * notice, blink. The subscription that a caller gets back owns that sequence, and its end returns
 * the notice to the pool, whether the sequence ran out or the caller disposed it.
 */
#include "game/menu/popuptext/PopupTextManager.h"

#include "engine/rx/Broker.h"
#include "game/framework/Constants.h"
#include "game/framework/Logger.h"

namespace Pelmar::PopupText {

void PopupTextManager::Awake() {
  BehaviourSingleton::Awake();
  pool = {messageTemplate, Object()};
}

void PopupTextManager::OnEnable() {
  Broker::Receive<Menu::EmitUnlockAtMessage>().Subscribe(UntilDisabled(), [this](const auto& message) {
    DisplayMessage(fmt::format(Constants::UnlockAtLevel, message.Level));
  });
}

Subscription PopupTextManager::DisplayMessage(std::string message, float duration, float delay) {
  return InternalDisplay(std::move(message), duration, delay, std::nullopt);
}

Subscription PopupTextManager::DisplayAndStay(std::string firstTimeMessage, float duration, float delay,
                                              std::string message) {
  Logger::LogWarning(this, "DisplayAndStay " + firstTimeMessage + " " + message);
  return InternalDisplay(std::move(firstTimeMessage), duration, delay, std::move(message));
}

Subscription PopupTextManager::InternalDisplay(std::string message, float duration, float delay,
                                               std::optional<std::string> stay) {
  PopupTextMessage& notice = pool.Rent();
  notice.SetMessage(std::move(message));
  const Subscription shown = Subscription::Within(UntilDestroyed());
  shown.OnEnd([this, &notice] { pool.Return(notice); });
  // Without `stay`, a delay of 0.5 and a duration of 2 give the notice back after 0.5 + 0.2 + 1 +
  // 2 = 3.7 seconds.
  const Sequence sequence = Sequence(shown).AppendInterval(delay).Append(notice.Display(duration));
  // DisplayAndStay fills `stay` even when its text is empty, so the notice blinks either way. The
  // loops are practically endless, which leaves the ending to the caller.
  if (stay) sequence.Append(notice.Stay(*std::move(stay)));
  sequence.OnComplete([shown] { shown.Dispose(); });
  return shown;
}

// Without a manager the caller gets an empty subscription.
Subscription ShowNotice(std::string message, float duration, float delay) {
  const auto manager = PopupTextManager::Instance();
  return manager ? manager->DisplayMessage(std::move(message), duration, delay) : Subscription();
}

}  // namespace Pelmar::PopupText
