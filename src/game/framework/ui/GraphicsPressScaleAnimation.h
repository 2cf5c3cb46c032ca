#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/events/PointerHandler.h"

namespace Pelmar {

/// Shrinks while pressed and bounces on a click, in real time so that it works in a paused game. It keeps still while
/// a control on its object is switched off.
class GraphicsPressScaleAnimation : public Engine::PointerHandler {
 public:
  bool TakesPresses() const override { return true; }
  /// A bounce alone is no answer to a tap.
  bool IsResponsive() override { return false; }
  void OnPointerDown(const Engine::Touch&) override;
  void OnPointerUp(const Engine::Touch&) override;
  void OnClick(const Engine::Touch&) override;

  float animationStepDuration = 0.05f;
  float minFactor = 0.9f;
  float magFactor = 1.1f;
  /// Its own object when empty.
  Engine::Ref<Engine::GameObject> target;

 protected:
  void OnDisable() override;

 private:
  Engine::GameObject& Target() const { return target ? *target : Object(); }
  /// Replaces the running animation with one through these factors of `baseScale`, each taking so many steps.
  void Play(std::initializer_list<std::pair<float, float>> factorsAndSteps);

  Engine::Vec3 baseScale{1};
  Engine::Tween animation;
  bool held = false;
  bool clickBounces = false;
};

}  // namespace Pelmar
