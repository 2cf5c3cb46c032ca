/*
 * Moves two thumbs to demonstrate steering. Update turns the current animation and its clock into
 * a wanted press for each hand, and Pose eases the hand towards it. The tweens fade the images and
 * switch the animation at set moments, so both work side by side on the same hands.
 */
#include "game/run/taptoplay/TapToPlayHands.h"

#include <numbers>

#include "engine/ui/Modifiers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace Pelmar::Run::inline TapToPlay {
namespace {

constexpr float kPressSeconds = 1;
constexpr float kPressDegrees = 16;
constexpr float kPressShrink = 0.1f;
/// Per second; it smooths a change of animation.
constexpr float kFollowRate = 14;
constexpr float kCentredHeight = -150;
constexpr float kRestingLeftAlpha = 0.3f;

void Pose(UiImage& hand, float& press, float wanted, float inwards) {
  // At 60 frames a second each frame closes about 23% of the gap. The cap at 1 keeps a frame
  // longer than 1/14 second from overshooting.
  press = std::lerp(press, wanted, std::min(1.0f, kFollowRate * Time::Delta()));
  hand.Object().SetLocalEulerAngles({0, 0, inwards * press * kPressDegrees});
  hand.Object().SetLocalScale(1 - press * kPressShrink);
}

}  // namespace

Tween TapToPlayHands::FadeIn(float duration) { return Tweens::Fade(*canvasGroup, 1, duration); }
Tween TapToPlayHands::FadeOut(float duration) { return Tweens::Fade(*canvasGroup, 0, duration); }

void TapToPlayHands::Animate(Animation next) {
  animation = next;
  // Restarting the clock makes every animation begin at rest, where the sine is 0.
  animationTime = 0;
}

void TapToPlayHands::Update() {
  animationTime += Time::Delta();
  // A half wave lasts one press. At 0.5 seconds it is 1 and the left thumb is wanted down; at 1.5
  // it is -1, which the right thumb's turn of -1 makes a press.
  const float wave = std::sin(animationTime / kPressSeconds * std::numbers::pi_v<float>);
  const auto press = [&](Animation alone, float turn) {
    if (animation == Animation::Default) return std::max(0.0f, wave * turn);
    // Static matches neither hand, so both ease back to rest.
    return animation == alone ? std::abs(wave) : 0.0f;
  };
  Pose(*leftHand, leftPress, press(Animation::LeftHand, 1), -1);
  Pose(*rightHand, rightPress, press(Animation::RightHand, -1), 1);
}

void TapToPlayHands::AnchorPivotToTheMiddle() {
  // New anchors would shift the pivot, so its position is kept and put back.
  const Vec3 place = pivot->Object().Position();
  pivot->SetAnchors(Anchor::kLeft, Anchor::kRight);
  pivot->Object().SetPosition(place);
}

Tween TapToPlayHands::HalfFadeOutBothHandsAndMoveToTheCenter() {
  return Sequence(UntilDestroyed())
      .AppendCallback([this] { AnchorPivotToTheMiddle(); })
      .Append(Tweens::Fade(*leftHand, handsFadeOutAmount, 1))
      .Join(Tweens::Fade(*rightHand, handsFadeOutAmount, 1))
      .Join(Tweens::AnchoredMove(*pivot, Tweens::Axis::Y, kCentredHeight, 1));
}

Tween TapToPlayHands::HalfFadeOutAndStopAnimatingLeftHand() {
  return Sequence(UntilDestroyed())
      .AppendCallback([this] { SetStaticAnimation(); })
      .Append(Tweens::Fade(*leftHand, kRestingLeftAlpha, 1));
}

Tween TapToPlayHands::AnimateHand(UiImage& hand, Animation alone) {
  return Sequence(UntilDestroyed())
      .Append(Tweens::Fade(hand, 1, 0.5f))
      .AppendCallback([this, alone] { Animate(alone); })
      .AppendInterval(kPressSeconds)
      .AppendCallback([this] { SetStaticAnimation(); })
      .Append(Tweens::Fade(hand, handsFadeOutAmount, 0.5f));
}

Tween TapToPlayHands::FadeOutAndDisableBothHands() {
  return Sequence(UntilDestroyed())
      .Append(Tweens::Fade(*leftHand, 0, 1))
      .Join(Tweens::Fade(*rightHand, 0, 1))
      .AppendCallback([this] { Object().SetActive(false); });
}

}  // namespace Pelmar::Run::inline TapToPlay
