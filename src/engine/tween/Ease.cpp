/*
 * Turns linear progress into eased progress. Only the In curves are written out; Eased derives the
 * out and in-out forms by turning time and result round, so a family needs just one formula.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Pelmar::Engine {
namespace {

/// Three small hops and a last one as high as the whole way.
float BounceIn(float t) {
  constexpr float kSpan = 2.75f;
  const float x = (1 - t) * kSpan;
  const auto hop = [x](float center, float halfWidth) { return halfWidth * halfWidth - (x - center) * (x - center); };
  // Outside its span a hop is negative, so the highest one is the curve; t = 1 gives x = 0 and a
  // height of 1.
  return std::max({hop(0, 1), hop(1.5f, 0.5f), hop(2.25f, 0.25f), hop(2.625f, 0.125f)});
}

float EaseIn(Ease family, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * Math::kPi / 2);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return std::exp2(10 * (t - 1));
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::kPi / 0.3f);
    default: return BounceIn(t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends return early because some formulas miss them: InExpo at 0 would give 2^-10.
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Math::Clamp01(t);
  // Each family is listed as in, out, in-out.
  const int direction = (static_cast<int>(ease) - 1) % 3;
  // InOutQuad is 6: direction (6 - 1) % 3 = 2, family 6 - 2 = 4, which is InQuad.
  const auto family = static_cast<Ease>(static_cast<int>(ease) - direction);
  if (direction == 0) return EaseIn(family, t);
  if (direction == 1) return 1 - EaseIn(family, 1 - t);
  // InOutQuad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
  return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace Pelmar::Engine
