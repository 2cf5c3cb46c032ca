/*
 * Animates a face by tweening the blend shape weights of its mesh. `Awake` looks up the shapes and
 * their starting weights, and `Pulse` builds one movement there and back. Each expression starts
 * itself again on completion with a new random delay, so it repeats until its tween is killed.
 * Smiling and sadness share the mouth's tween, so the later call replaces the earlier.
 */
#include "game/character/BlendShapeAnimator.h"

#include "engine/core/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Pelmar {

void BlendShapeAnimator::Awake() {
  // Without blend shapes the head stays null and the indexes stay -1, which is why the other
  // methods check for both.
  if (!useBlendShapes) return;
  CharacterHead = Object().Get<SkinnedMeshRenderer>();
  mouth = FindShape("Blendshape.Mouth");
  blink = FindShape("Blendshape.Blink");
  eyeVertical = FindShape("Blendshape.Eye_Vertical");
  eyeHorizontal = FindShape("Blendshape.Eye_Horizontal");
}

BlendShapeAnimator::Shape BlendShapeAnimator::FindShape(std::string_view name) const {
  const int index = CharacterHead->BlendShapeIndex(name);
  return {index, CharacterHead->BlendShapeWeight(index)};
}

void BlendShapeAnimator::StartFaceAnimation() {
  Blink();
  Smile();
}

void BlendShapeAnimator::StopFaceAnimation() {
  for (const Tween& tween : {faceTweenBlink, faceTweenMouth, faceTweenMixed}) tween.Kill();
  // A killed tween leaves its shape where it was. Only the lids are put back; mouth and gaze keep
  // their last weights.
  if (CharacterHead) CharacterHead->SetBlendShapeWeight(blink.index, blink.weight);  // not with its eyes shut
}

Tween BlendShapeAnimator::Pulse(const Shape& shape, float from, float to, float seconds, float longestDelay) {
  if (!useBlendShapes) return {};
  // The shape is captured by reference and read during the whole tween, so callers must pass a
  // member, never a temporary.
  const auto show = [this, &shape](float weight) {
    if (CharacterHead) CharacterHead->SetBlendShapeWeight(shape.index, weight);
  };
  return Tween::Value(UntilDestroyed(), from, to, seconds, show)
      .SetEase(Ease::InOutExpo)
      .SetLoops(2, LoopType::Yoyo)
      .SetDelay(Random::Range(0.f, longestDelay));
}

void BlendShapeAnimator::Blink() {
  faceTweenBlink.Kill();
  faceTweenBlink = Pulse(blink, 0, 100, 0.1f, 6).OnComplete([this] { Blink(); });
}

void BlendShapeAnimator::Smile() {
  faceTweenMouth.Kill();
  faceTweenMouth = Pulse(mouth, 0, 70, Random::Range(1.f, 3.f), 7).OnComplete([this] { Smile(); });
}

void BlendShapeAnimator::BeSad() {
  faceTweenMouth.Kill();
  // Starts at 70, the peak of the smile, and moves between there and 100, so the mouth never
  // relaxes to 0 between pulses.
  faceTweenMouth = Pulse(mouth, 70, 100, Random::Range(1.f, 2.1f), 2.1f).OnComplete([this] { BeSad(); });
}

void BlendShapeAnimator::RollEyes() {
  if (!useBlendShapes) return;
  // Each axis gets its own random weight, so the gaze can go in any direction.
  const Vec2 target{Random::Range(-100.f, 100.f), Random::Range(-100.f, 100.f)};
  const auto look = [this](Vec2 weights) {
    if (!CharacterHead) return;
    CharacterHead->SetBlendShapeWeight(eyeVertical.index, weights.x);
    CharacterHead->SetBlendShapeWeight(eyeHorizontal.index, weights.y);
  };
  const float seconds = Random::Range(0.f, 3.f);
  faceTweenMixed.Kill();
  faceTweenMixed = Tween::Value(UntilDestroyed(), Vec2(eyeVertical.weight, eyeHorizontal.weight), target, seconds, look)
                       .SetDelay(Random::Range(0.f, 6.f))
                       .OnComplete([this] { RollEyes(); });
}

}  // namespace Pelmar
