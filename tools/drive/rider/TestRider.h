#pragma once

#include "drive/rider/TrackView.h"

namespace Pelmar::Drive {

class Driver;

/// Rides the run in progress. It sees the track, but acts only by touching the on-screen joystick.
class TestRider {
 public:
  explicit TestRider(Driver& finger) : driver(finger) {}

  /// Steers for one frame.
  void Step();
  void LetGo();

 private:
  void Plan();
  void Touch();

  Driver& driver;
  TrackView view;
  float steering = 0;
  int frames = 0;
  /// Where the finger came down, in screen points.
  float stickX = 0;
};

}  // namespace Pelmar::Drive
