/*
 * Plays the gain of a currency. StartAnimation ends the previous run, shows the amount, and sends
 * out icons either singly or as a batch with some loose ones around it; the count starts when they
 * reach the target. The tweens of icons and count sit in `running` and the icons under one
 * container, so Clear can drop them together and then complete the count. The amount text has a
 * bag of its own and outlasts a Clear.
 */
#include "game/shop/currency/CurrencyAnimation.h"

#include "engine/core/Random.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::Core {
namespace {

/// Icons that leave together string out on the way.
constexpr Ease kFlights[] = {Ease::InSine, Ease::InQuad, Ease::InCubic, Ease::InQuart, Ease::InBack};

// Rounds to the nearest whole: 2.6 from the curve makes 3 icons. Zero or less makes none, as the
// loops below don't run.
int CountOn(const Curve& curve, float amount) { return static_cast<int>(std::lrint(curve.Evaluate(amount))); }

}  // namespace

Vec2 CurrencyAnimation::Ring::RandomPoint() const {
  // The radius is drawn evenly, not the area, so points lie denser towards the inner edge.
  const float radius = Random::Range(inner, outer);
  const float angle = Random::Range(-Math::kPi, Math::kPi);
  return radius * Vec2(std::cos(angle), std::sin(angle));
}

Stream<int> CurrencyAnimation::StartAnimation(int amount) {
  Clear();
  amount = std::max(amount, 0);
  Subject<int> count = subject.emplace();
  ShowAmount(amount);
  // With the default times the count starts after 2 + 2 * 0.2 = 2.4 s, runs for 1 s and completes
  // through Clear.
  Tween::Progress(running, amountAnimationTime,
                  [count, amount](float t) { count.OnNext(static_cast<int>(std::lrint(double{t} * amount))); })
      .SetDelay(delay + 2 * animationTime)
      .OnComplete([this] { Clear(); });

  const auto n = static_cast<float>(amount);
  const Ring ring{minBatchSpreadRadiusCurve.Evaluate(n), maxBatchSpreadRadiusCurve.Evaluate(n)};
  // At the default threshold 20 still flies as 20 single icons, and 21 goes by the curves.
  if (n > batchModeThreshold) {
    FlyBatch(CountOn(batchSizeCurve, n), ring);
    // The loose icons get a ring that is wider on both sides: 50 to 100 with an offset of 10
    // becomes 40 to 110.
    FlyIcons(CountOn(separateGemsAmountCurve, n),
             {ring.inner - separateGemsRadiusOffset, ring.outer + separateGemsRadiusOffset});
  } else {
    FlyIcons(amount, ring);
  }
  return count;
}

void CurrencyAnimation::Clear() {
  running.Clear();
  if (const auto icons = std::exchange(contentContainer, {})) Destroy(*icons);
  // The member is emptied before the subscribers hear of the end, so one that starts a new
  // animation from there keeps its new count.
  if (const auto count = std::exchange(subject, std::nullopt)) count->OnCompleted();
}

GameObject& CurrencyAnimation::ContentContainer() {
  if (!contentContainer) {
    contentContainer = Object().AddChild("Content Container");
    RectTransform::Of(*contentContainer);
    contentContainer->SetSiblingIndex(0);
  }
  return *contentContainer;
}

void CurrencyAnimation::ShowAmount(int amount) {
  label.Clear();
  amountText->text = "+" + std::to_string(amount);
  amountText->Object().SetLocalScale(0.3f);
  Tweens::Scale(amountText->Object(), 1, animationTime).SetEase(Ease::OutBack).OwnedBy(label);
  Tween::DelayedCall(label, animationTime + delay, [this] { amountText->text.clear(); });
}

void CurrencyAnimation::FlyIcons(int count, Ring ring) {
  for (int i = 0; i < count; ++i) {
    RectTransform& icon = Instantiate(iconTemplate, ContentContainer()).SetAnchoredPosition({0, 0});
    // The easings of the flight take turns, so icons 0 and 5 share one. All have the same
    // duration, so the icons spread out on the way but arrive together.
    Sequence(running)
        .Append(Tweens::AnchoredMove(icon, ring.RandomPoint(), animationTime).SetEase(Ease::OutBack))
        .AppendInterval(delay)
        .Append(Tweens::Move(icon.Object(), target->Object().Position(), animationTime)
                    .SetEase(kFlights[i % std::size(kFlights)]))
        .Append(Tweens::Scale(icon.Object(), 0, animationTime));
  }
}

void CurrencyAnimation::FlyBatch(int count, Ring ring) {
  GameObject& batch = RectTransform::Of(ContentContainer().AddChild("Batch")).Object();
  // As children of the batch they need no tweens of their own.
  for (int i = 0; i < count; ++i) Instantiate(iconTemplate, batch).SetAnchoredPosition(ring.RandomPoint());
  batch.SetLocalScale(0);
  Sequence(running)
      .Append(Tweens::Scale(batch, 1, animationTime).SetEase(Ease::OutBack))
      .AppendInterval(delay)
      .Append(Tweens::Move(batch, target->Object().Position(), animationTime).SetEase(Ease::InQuad))
      .Join(Tweens::Scale(batch, 0, animationTime).SetEase(Ease::InCubic));
}

}  // namespace Pelmar::Core
