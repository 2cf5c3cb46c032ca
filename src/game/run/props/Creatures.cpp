/*
 * Lets triggers set slope animals moving, and picks a yeti's coat. The rabbit's first contact
 * starts Bolt, which begins a self-renewing chain of Zigzag turns and then sets moveforward, the
 * flag that lets Update carry the rabbit along.
 */
#include "game/run/props/Creatures.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/run/props/Marker.h"

namespace Pelmar {
namespace {

constexpr float kRabbitSpeed = 4;
constexpr float kWidestZigzag = 60;

}  // namespace

void ReactToPlayer::Start() { HideMarker(Object()); }

void ReactToPlayer::OnTriggerEnter(Collider&) {
  if (anim) anim->SetBool(setboolparametername, setState);
  monsterRGBD->AddRelativeForce(Object().Forward() * forcePower);
}

void TriggerRabbitMove::Start() {
  if (Random::Value() < 0.5f) moveLeft = 1;
  anim = RabbitObj->Get<Animator>();
  HideMarker(Object());
}

void TriggerRabbitMove::OnTriggerEnter(Collider&) {
  if (anim) anim->SetBool(setboolparametername, setState);
  // A second zigzag would fight the first.
  if (!std::exchange(startled, true)) StartRoutine(Bolt());
}

Routine TriggerRabbitMove::Bolt() {
  co_await Seconds(0.5);
  // This first turn takes a second, so the rabbit starts to run halfway through it.
  Zigzag();
  co_await Seconds(0.5);
  moveforward = true;
}

void TriggerRabbitMove::Zigzag() {
  // Flipped before use, so the turns alternate sides. The yaw is set, not added: draws of 0.5 and
  // 0.25 can give 30 and then -15 degrees, within 60 of local zero.
  moveLeft = -moveLeft;
  Vec3 angles = RabbitObj->LocalEulerAngles();
  angles.y = Random::Value() * kWidestZigzag * static_cast<float>(moveLeft);
  Tweens::LocalRotate(*RabbitObj, Math::Euler(angles), 1).OwnedBy(UntilDestroyed()).OnComplete([this] { Zigzag(); });
}

void TriggerRabbitMove::Update() {
  if (moveforward) RabbitObj->Translate(kForward * kRabbitSpeed * Time::Delta());
}

void spaceyetitextureswapper::Awake() {
  const Vec2 offsets[] = {{0.5f, 0}, {0, 0.5f}};
  const int coat = Random::Range(0, 3);
  // Coat 2 is the texture as it stands; offsets has entries for 0 and 1 only.
  if (coat == 2) return;
  for (Renderer* renderer : Object().GetAllInChildren<Renderer>()) {
    for (Material& material : renderer->materials) material.textureOffset = offsets[coat];
  }
}

}  // namespace Pelmar
