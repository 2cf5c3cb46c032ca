/*
 * Throws a burst of pieces that fly out, slow down, sink and shrink away. Each Burst has its own
 * parent object and its own subscription, which ends with the longest life or when the cannon is
 * disabled and then destroys the pieces, so bursts can overlap.
 */
#include "scenes/kit/Confetti.h"

#include "engine/tween/Tween.h"

namespace Pelmar::Kit {
using namespace Engine;
namespace {

constexpr Color kColours[] = {kYellow, kSky, Color::Hex(0xFF7BC0), kGreen, kWhite};
constexpr std::string_view kShapes[] = {"particles/confetti", "particles/star", "particles/confetti",
                                        "particles/spark"};
/// Per second, and units a second.
constexpr float kDrag = 3.5f;
constexpr float kSinking = 260;

}  // namespace

void ConfettiCannon::OnEnable() {
  if (onEnable) Burst();
}

void ConfettiCannon::Burst(int pieces, float speed) {
  if (!IsActiveAndEnabled()) return;
  GameObject& burst = Group(Object(), "Burst");
  const Subscription flying = Subscription::Within(UntilDisabled());
  flying.OnEnd([burst = Ref(burst)] {
    if (burst) Destroy(*burst);
  });
  constexpr float kLongestLife = 1.9f;
  for (int i = 0; i < pieces; ++i) {
    // Five colours against four shapes: the pairing repeats only after 20 pieces.
    UiImage& piece = Picture(burst, kShapes[i % std::size(kShapes)], At(0, 0, dice.Range(26.0f, 52.0f)),
                             kColours[i % std::size(kColours)]);
    piece.Object().SetLocalScale(0);
    const float angle = dice.Range(-Math::kPi, Math::kPi);
    const Vec2 velocity = speed * (dice.Range(0.35f, 1.0f) * Vec2(std::cos(angle), std::sin(angle)) + Vec2(0, 0.3f));
    const float life = dice.Range(1.0f, kLongestLife);
    const float spin = dice.Range(-540.0f, 540.0f);
    Tween::Progress(flying, life, [&object = piece.Object(), velocity, life, spin](float t) {
      const float age = t * life;
      // The integral of exp(-kDrag * age), the way covered at a starting speed of 1. After one
      // second it is 0.277, so a piece has sunk 260 * (1 - 0.277) = 188 units.
      const float coasted = (1 - std::exp(-kDrag * age)) / kDrag;
      object.SetLocalPosition(Vec3(velocity * coasted - Vec2(0, kSinking * (age - coasted)), 0));
      object.SetLocalEulerAngles({0, 0, spin * age});
      // Full size until t reaches 0.75, then down to 0 at the end.
      object.SetLocalScale(std::min(4 * (1 - t), 1.0f));
    }).SetClock(Clock::Real);
  }
  Tween::DelayedCall(flying, kLongestLife, [flying] { flying.Dispose(); }).SetClock(Clock::Real);
}

ConfettiCannon& Confetti(Node parent, Spot spot) { return Group(parent, "Confetti", spot).Add<ConfettiCannon>(); }

}  // namespace Pelmar::Kit
