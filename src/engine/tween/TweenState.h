#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace Pelmar::Engine::Detail {

/// A tween or a sequence, as a function of the seconds since it was started.
struct TweenState {
  struct Part {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  double Duration() const;
  /// Goes forward to `time`, with callbacks. A top-level tween's life ends when it gets to its end.
  void Advance(double time);
  /// Shows the state at `time` without callbacks, and lets it play again from there.
  void Rewind(double time);

  Subscription life;
  double passLength = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  std::optional<Curve> curve;
  Clock clock = Clock::Game;
  std::string id;
  Action begin;
  std::function<void(float)> apply;
  std::vector<Action> onStart;
  std::vector<Action> onUpdate;
  std::vector<Action> onComplete;
  /// In order of `at`.
  std::vector<Part> parts;
  double lastAppendAt = 0;
  bool nested = false;
  bool completing = false;
  double elapsed = 0;

 private:
  struct Place {
    std::int64_t pass;
    /// 0..1, already turned round on a yo-yo's way back.
    double fraction;
  };

  Place PlaceAt(double time) const;
  bool IsWayBack(std::int64_t index) const { return loopType == LoopType::Yoyo && index % 2 == 1; }
  void Show(double fraction, bool forward);
  void Call(const std::vector<Action>& actions, bool evenIfEnded = false) const;

  std::int64_t pass = 0;
  bool begun = false;
  bool finished = false;
};

}  // namespace Pelmar::Engine::Detail
