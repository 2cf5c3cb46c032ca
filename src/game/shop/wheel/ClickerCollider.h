/*
 * Keeps a flag that trigger events set and clear, for other code to poll.
 */
#pragma once

#include "engine/physics/planar/Collider2D.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// Knows whether the wheel's pointer is at a peg.
class ClickerCollider : public Component, public TriggerListener2D {
 public:
  static constexpr char kDotTag[] = "spinningWheelDot";

  // The "or" keeps a flag that is already set when a collider without the tag enters; a plain
  // assignment would clear it.
  void OnTriggerEnter2D(Collider2D& other) override { flickClicker |= other.Object().tag == kDotTag; }
  void OnTriggerExit2D(Collider2D&) override { flickClicker = false; }
  bool GetClickerTriggerState() const { return flickClicker; }
  bool GetWinnerFoundState() const { return foundWinner; }

 private:
  bool flickClicker = false;
  bool foundWinner = false;
};

}  // namespace Pelmar
