/*
 * Animates widgets through one private component, which feeds a pose function with progress from 0
 * to 1 each time the widget is enabled. The public functions only choose the pose, the duration
 * and the number of passes. Every pose ends at rest at 1, and the looping ones look the same at 0,
 * so they repeat without a jump.
 */
#include "scenes/kit/Motion.h"

#include <numbers>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace Pelmar::Kit {
using namespace Engine;
namespace {

/// Plays `pose` from 0 to 1 while enabled, and leaves it at 1.
class Motion final : public Component {
 public:
  using Pose = std::function<void(GameObject&, float)>;

  Motion(float duration, int passes, Pose apply) : seconds(duration), loops(passes), pose(std::move(apply)) {}

 protected:
  void OnEnable() override {
    // Applied at once, so that PopIn doesn't show the widget at full size before the tween's first
    // step.
    pose(Object(), 0);
    // The callback holds `this`, so the tween is bound to the time until the component is
    // disabled.
    Tween::Progress(UntilDisabled(), seconds, [this](float t) { pose(Object(), t); })
        .SetLoops(loops)
        .SetClock(Clock::Real);
  }
  // A widget hidden midway is left in its resting pose instead of half turned or scaled.
  void OnDisable() override { pose(Object(), 1); }

 private:
  float seconds;
  int loops;
  Pose pose;
};

/// From 0 up to 1 and back.
float Swell(float t) { return (1 - std::cos(t * 2 * std::numbers::pi_v<float>)) / 2; }

}  // namespace

void Spin(Node widget, float seconds) {
  widget.object.Add<Motion>(seconds, Tween::kForever,
                            [](GameObject& object, float t) { object.SetLocalEulerAngles({0, 0, -360 * t}); });
}

void Pulse(Node widget, float amount, float seconds) {
  widget.object.Add<Motion>(seconds, Tween::kForever,
                            [amount](GameObject& object, float t) { object.SetLocalScale(1 + amount * Swell(t)); });
}

void Bob(Node widget, float height, float seconds) {
  widget.object.Add<Motion>(seconds, Tween::kForever, [height, lifted = 0.0f](GameObject& object, float t) mutable {
    RectTransform& rect = RectTransform::Of(object);
    // Only the change in lift is added, so the starting position needn't be stored. With a height
    // of 8, the lift is 4 at a quarter of the time and 8 at half, and it is back to 0 at the end.
    const float before = std::exchange(lifted, height * Swell(t));
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, lifted - before));
  });
}

void PopIn(Node widget) {
  // OutBack overshoots, so the scale goes from 0.75 to slightly above 1 before it settles.
  widget.object.Add<Motion>(
      0.25f, 1, [](GameObject& object, float t) { object.SetLocalScale(0.75f + 0.25f * Eased(Ease::OutBack, t)); });
}

}  // namespace Pelmar::Kit
