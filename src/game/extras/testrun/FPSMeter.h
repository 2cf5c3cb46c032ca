/*
 * Counts frames while a half-second timer runs down, then shows twice the count and starts afresh.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/framework/Game.h"

namespace Pelmar::Run {

/// Shows the frame rate, twice a second.
class FPSMeter : public Component {
 public:
  Ref<Label> fpsText;

 private:
  static constexpr float kPeriod = 0.5f;

  void Update() override {
    // Absorbs what float subtraction leaves over, which could otherwise cost one more frame.
    constexpr float kRounding = 1e-5f;
    fpsTimer -= Time::Delta();
    ++lastFrame;
    if (fpsTimer > kRounding) return;
    fpsTimer = kPeriod;
    fpsText->text = "FPS: " + std::to_string(std::exchange(lastFrame, 0) * 2);
  }

  float fpsTimer = kPeriod;
  int lastFrame = 0;
};

}  // namespace Pelmar::Run
