#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace Pelmar::Engine::Detail {
namespace {

/// Sums of frame times fall a hair short of whole seconds.
constexpr double kRounding = 1e-5;

}  // namespace

double TweenState::Duration() const {
  return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + passLength * loops;
}

TweenState::Place TweenState::PlaceAt(double time) const {
  Place place{std::max(loops, 1) - 1, 1};
  if (passLength > 0 && time + kRounding < Duration()) {
    const double passes = std::max(0.0, time - delay) / passLength;
    place = {static_cast<std::int64_t>(passes), passes - std::floor(passes)};
  }
  if (IsWayBack(place.pass)) place.fraction = 1 - place.fraction;
  return place;
}

void TweenState::Advance(double time) {
  if (finished || !life || time + kRounding < delay) return;
  if (!std::exchange(begun, true)) {
    Call(onStart);
    if (begin && life) begin();
  }
  const Place place = PlaceAt(time);
  if (const std::int64_t before = std::exchange(pass, place.pass); before != pass && !parts.empty()) {
    // The pass that was playing ends properly; whole passes in between are skipped.
    if (!IsWayBack(before)) Show(1, true);
    if (!IsWayBack(pass)) Show(-1, false);
  }
  Show(place.fraction, !IsWayBack(pass));
  Call(onUpdate);
  if (!life || time + kRounding < Duration() || std::exchange(finished, true)) return;
  if (nested) return Call(onComplete);
  life.Dispose();
  Call(onComplete, true);
}

void TweenState::Rewind(double time) {
  if (!begun || !life) return;
  finished = time + kRounding >= Duration();
  const Place place = time < delay ? Place{0, -1} : PlaceAt(time);
  pass = place.pass;
  Show(place.fraction, false);
}

/// A negative fraction lies before the start, where even the callbacks at 0 have not been.
void TweenState::Show(double fraction, bool forward) {
  if (!life) return;
  const auto linear = static_cast<float>(std::max(0.0, fraction));
  const float eased = curve ? curve->Evaluate(linear) : Eased(ease, linear);
  if (apply) apply(eased);
  const double time = fraction < 0 ? -1 : (ease == Ease::Linear && !curve ? fraction : eased) * passLength;
  // By index, and with a copy: a callback may add to the sequence.
  for (std::size_t i = 0; i < parts.size() && life; ++i) {
    const Part part = parts[forward ? i : parts.size() - 1 - i];
    forward ? part.tween->Advance(time - part.at) : part.tween->Rewind(time - part.at);
  }
}

void TweenState::Call(const std::vector<Action>& actions, bool evenIfEnded) const {
  for (std::size_t i = 0; i < actions.size() && (life || evenIfEnded); ++i) Guarded(Action(actions[i]));
}

}  // namespace Pelmar::Engine::Detail
