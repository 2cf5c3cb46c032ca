/*
 * Computes where scrolled content stands along one axis, in a drag and when left alone. Resisted
 * and Unresisted are inverses past an end, so a drag can take over content that is already
 * stretched. Coast springs back from beyond an end, or else spends the glide set by Nudge and then
 * the velocity.
 */
#include "engine/ui/controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace Pelmar::Engine {
namespace {

/// Rates of decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kGlideRate = 18;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

}  // namespace

float ScrollAxis::Resisted(float wanted) const {
  const float end = std::clamp(wanted, low, high);
  const float beyond = wanted - end;
  // With a give of 100, a pull of 200 past the end moves the content 50; no pull reaches the full
  // 100.
  return give > 0 ? end + beyond * give / (std::abs(beyond) + 2 * give) : end;
}

float ScrollAxis::Unresisted(float position) const {
  const float end = std::clamp(position, low, high);
  const float beyond = position - end;
  // The floor of 1 avoids a division by zero at full give.
  return end + 2 * beyond * give / std::max(give - std::abs(beyond), 1.0f);
}

float ScrollAxis::Coast(float position, float seconds) {
  const float end = std::clamp(position, low, high);
  if (const float beyond = position - end; beyond != 0) {
    // A critically damped spring.
    const float decay = std::exp(-kSpring * seconds);
    const float push = (velocity + kSpring * beyond) * seconds;
    const float next = (beyond + push) * decay;
    velocity = (velocity - kSpring * push) * decay;
    // Without give there is no spring, and the content snaps to the end.
    if (give > 0 && (std::abs(next) > kRestDistance || std::abs(velocity) > kRestSpeed)) return end + next;
    velocity = 0;
    return end;
  }
  const float glided = std::abs(glide) < kRestDistance ? glide : glide * (1 - std::exp(-kGlideRate * seconds));
  glide -= glided;
  velocity = std::abs(velocity) < kRestSpeed ? 0 : velocity * std::exp(-kFriction * seconds);
  const float next = std::clamp(position + glided, low, high) + velocity * seconds;
  return std::clamp(next, low - give, high + give);
}

void ScrollAxis::Nudge(float position, float distance) {
  velocity = 0;
  // What is left of an earlier push is added before the limit applies: at 90 of 100, a push of 50
  // leaves 10.
  glide = std::clamp(position + glide + distance, low, high) - std::clamp(position, low, high);
}

}  // namespace Pelmar::Engine
