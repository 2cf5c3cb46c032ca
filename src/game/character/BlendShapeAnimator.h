#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class SkinnedMeshRenderer;
}

/// Keeps a face alive through the blend shapes of the mesh on its object. Each expression repeats at random moments.
class BlendShapeAnimator : public Component {
 public:
  void StartFaceAnimation();
  void StopFaceAnimation();
  void Blink();
  void Smile();
  void ChangeToSad() { BeSad(); }
  void BeSad();
  void RollEyes();

  bool useBlendShapes = true;

 private:
  struct Shape {
    int index = -1;
    float weight = -1;  ///< At the start.
  };

  void Awake() override;
  Shape FindShape(std::string_view name) const;
  /// There and back again.
  Tween Pulse(const Shape& shape, float from, float to, float seconds, float longestDelay);

  Ref<SkinnedMeshRenderer> CharacterHead;
  Shape mouth;
  Shape blink;
  Shape eyeVertical;
  Shape eyeHorizontal;
  Tween faceTweenBlink;
  Tween faceTweenMouth;
  Tween faceTweenMixed;
};

}  // namespace Pelmar
