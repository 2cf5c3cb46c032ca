/*
 * Keeps an opening in the mask over a control's rectangle, optionally with a bobbing paw. Setup
 * stores the target and margin, and each LateUpdate lays the hole over the target again, so it
 * follows a control that moves. Fades go through the virtual SetFade, which lets the paw fade with
 * the hole. Whether the paw must turn is judged after the hole has been placed, both in Setup and
 * after each follow.
 */
#include "game/shell/mask/ScreenMaskHole.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/Logger.h"
#include "game/framework/ui/UiExtensions.h"

namespace Pelmar::Core {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPawTravel = 30;
constexpr float kPawSeconds = 1;

}  // namespace

void ScreenMaskHole::Setup(RectTransform& alignTo, Vec2 extraSize, SpritePtr holeSprite) {
  image->sprite = holeSprite ? std::move(holeSprite) : fallbackSprite;
  image->alphaHitThreshold = 1;
  target = alignTo;
  margin = extraSize;
  Follow();
}

void ScreenMaskHole::SetFade(float fadeValue) {
  image->fade = fadeValue;
  rim->color.a = 1 - fadeValue;
}

void ScreenMaskHole::Follow() {
  // A target that is gone or inactive leaves the hole where it last was.
  if (!target || !target->Object().ActiveInHierarchy()) return;
  RectTransform& rect = image->Rectangle();
  Align(rect, *target, true);
  // Runs each frame, so it counts on Align setting the size afresh; otherwise the margin would add
  // up and the hole would grow.
  rect.SetSize(rect.Size() + margin);
}

Tween ScreenMaskHole::Fade(float from, float to) {
  fade.Kill();
  SetFade(from);
  return fade = Tween::Value(UntilDestroyed(), from, to, kFadeSeconds, [this](float value) { SetFade(value); });
}

float ScreenMaskHoleWithPaw::LowestReach() {
  // Where the bottom of its bob takes a hanging paw, so that the screen's edge never cuts it.
  RectTransform& rect = paw->Rectangle();
  const Rect box = rect.ScreenRect();
  const float pixelsPerUnit = rect.Size().y > 0 ? box.Size().y / rect.Size().y : 0;
  // Taking out the current anchored offset gives the same answer at any point of the bob. At 2
  // pixels per unit, a box bottom at 50 and an offset of -10, this is 50 - (30 - 10) * 2 = 10, so
  // the paw still fits.
  return box.min.y - (kPawTravel + rect.AnchoredPosition().y) * pixelsPerUnit;
}

void ScreenMaskHoleWithPaw::Setup(RectTransform& alignTo, Vec2 extraSize, SpritePtr holeSprite) {
  ScreenMaskHole::Setup(alignTo, extraSize, std::move(holeSprite));
  RectTransform& rect = paw->Rectangle();
  rect.SetAnchoredPosition({0, 0});
  // Undoes an earlier turn before TurnIfCut measures, since LowestReach assumes a hanging paw.
  paw->Object().SetLocalRotation(kNoRotation);
  turned = false;
  Tweens::AnchoredMove(rect, Tweens::Axis::Y, -kPawTravel, kPawSeconds)
      .SetLoops(Tween::kForever, LoopType::Yoyo)
      .OwnedBy(UntilDisabled());
  TurnIfCut();
}

void ScreenMaskHoleWithPaw::LateUpdate() {
  ScreenMaskHole::LateUpdate();
  TurnIfCut();
}

void ScreenMaskHoleWithPaw::TurnIfCut() {
  // Also once a popup that was still growing has come to its full size. It never turns back, so it doesn't flicker.
  if (turned || LowestReach() >= 0) return;
  turned = true;
  paw->Object().SetLocalEulerAngles({0, 0, 180});
}

void ScreenMaskHoleWithPaw::SetFade(float fadeValue) {
  ScreenMaskHole::SetFade(fadeValue);
  paw->color.a = 1 - fadeValue;
}

void ScreenMaskHoleWithPaw::Update() {
  if (!World::Get<Input>().WasPressed(Key::Space)) return;
  const Vec3 hole = Object().Position();
  const Rect box = paw->Rectangle().ScreenRect();
  Logger::LogWarning(this, fmt::format("hole at ({}, {}), paw from ({}, {}) to ({}, {}), turned if {} < 0", hole.x,
                                       hole.y, box.min.x, box.min.y, box.max.x, box.max.y, LowestReach()));
}

}  // namespace Pelmar::Core
