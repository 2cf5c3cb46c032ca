/*
 * Plays the spending of a currency. Every icon gets a random departure and flight time within one
 * shared sequence, at whose end Clear returns the icons to the pool and completes the count.
 */
#include "game/shop/currency/CurrencyExpenseAnimation.h"

#include "engine/core/Random.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::Core {

Stream<int> CurrencyExpenseAnimation::StartAnimation(int amount, Vec3 targetPosition) {
  Clear();
  if (!pool) pool.emplace(iconTemplate, Object());
  Subject<int> count = subject.emplace();
  const Sequence all(running);
  const long icons = std::lrint(amountCurve.Evaluate(static_cast<float>(amount)));
  // Each starts at the opposite limit, so the first icon sets both.
  float firstLeaves = maxDelay, lastLeaves = minDelay;
  for (long i = 0; i < icons; ++i) {
    GameObject& icon = pool->Rent().Object();
    CanvasGroup& group = icon.GetOrAdd<CanvasGroup>();
    // A pooled icon may come back faded out from an earlier flight.
    group.alpha = 1;
    icon.SetPosition(source->Object().Position());
    const float flight = Random::Range(minSpeed, maxSpeed);
    const float leaves = Random::Range(minDelay, maxDelay);
    all.Insert(leaves, Tweens::Move(icon, targetPosition, flight).SetEase(Ease::InOutQuad))
        .Insert(leaves + flight, Tweens::Fade(group, 0, fadeDuration));
    firstLeaves = std::min(firstLeaves, leaves);
    lastLeaves = std::max(lastLeaves, leaves);
  }
  if (icons > 0) {
    // The count spans the departures, not the flights: icons leaving at 0.2, 0.5 and 0.9 s make it
    // start at 0.2 and last 0.7 s.
    all.Insert(firstLeaves, Tween::Progress(running, lastLeaves - firstLeaves, [count, amount](float t) {
                 count.OnNext(static_cast<int>(std::lrint((1.0 - t) * amount)));
               }));
  }
  all.OnComplete([this] { Clear(); });
  return count;
}

void CurrencyExpenseAnimation::Clear() {
  running.Clear();
  if (pool) pool->ReturnAll();
  if (const auto count = std::exchange(subject, std::nullopt)) count->OnCompleted();
}

}  // namespace Pelmar::Core
