#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// Slides an element in from `Target` to where it was laid out. Times are in seconds.
class UIMove : public Component {
 public:
  void TriggerMove();
  void SetValues(float NewTime, float NewDelay);
  /// Notes where the element is, and sends it to its start.
  void Setup();
  void CleanUp();

  Ref<GameObject> Target;
  float TimeToMove = 0;
  float Delay = 0;
  /// `Setup` has been called already.
  bool UISetup = false;
  /// Either switches `targetCam` and `MainCamObj` off on arrival.
  bool hideMainCamOnComplete = false;
  bool isLast = false;
  Ref<GameObject> MainCamObj;
  Ref<GameObject> targetCam;
  /// Starts on the target, and not just at its height.
  bool moveGlobal = false;

 private:
  Vec2 anchoredPositionStart{0};
};

}  // namespace Pelmar
