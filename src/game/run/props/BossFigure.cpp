/*
 * Drives the boss from waiting and roaring to fleeing, taking hits and falling. Flee moves it once
 * a frame, while picked-up ammunition leads to Throw, then TakeHit, and to Fall once the level's
 * life count reads zero. This code only reads that count, so its hits have to land after the level
 * has taken the life.
 */
#include "game/run/props/BossFigure.h"

#include "engine/render/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/levels/kinds/BossLevelDescriptor.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Pickups.h"
#include "game/run/segments/SegmentScript.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"
#include "game/state/PelmarLevel.h"

namespace Pelmar {
namespace {

constexpr float kRoarDistance = 48;
constexpr float kLead = 27;
constexpr float kWeaveWidth = 2.5f;
constexpr float kWeavesPerUnit = 0.035f;
/// The level takes the life at this share of the ammunition's flight time.
constexpr float kHitShare = 0.8f;
constexpr float kThrowHeight = 3;
constexpr float kSkid = 22;

/// Level with the rider, and half as far across the slope.
Vec3 Pivot() {
  const auto characters = ActiveCharacterManager::Instance();
  return characters ? characters->PivotPointPosition() : Vec3(0);
}

// False also when there is no state holder, no loaded level or a level of another kind.
bool IsBeaten() {
  const PelmarLevelPtr level = StateHolderInstance::Instance() ? Hub().LoadedLevel() : nullptr;
  const auto* boss = level ? dynamic_cast<const BossLevelDescriptor*>(level->Descriptor.Get()) : nullptr;
  return boss && boss->BossLifes.Value() == 0;
}

}  // namespace

void BossFigure::Start() {
  // It outlasts the segment that brought it.
  Object().SetParent(Object().GetInParent<SegmentScript>()->Object().Parent());
  fleeing = StartRoutine(Flee());
  Broker::Receive<Run::CollectablePickedMessage>().Subscribe(UntilDestroyed(), [this](const auto& message) {
    if (const auto* ammo = dynamic_cast<const BossProjectileAmmo*>(&*message.Collectable); ammo && !IsBeaten()) {
      Throw(ammo->Object().Position(), ammo->projectilePathDuration * kHitShare);
    }
  });
}

Routine BossFigure::Flee() {
  const Vec3 lair = Object().Position();
  co_await Until([lair] { return lair.z - Pivot().z < kRoarDistance; });
  animator->SetBool("roar", true);
  if (const auto audio = AudioManager::Instance()) audio->PlayFX("BossRoar");

  co_await Until([lair] { return lair.z - Pivot().z < kLead; });
  while (true) {
    const Vec3 from = Object().Position();
    // The boss keeps at least 27 units ahead and does not move back, so it stands still until the
    // rider has closed in again.
    const float z = std::max(from.z, Pivot().z + kLead);
    const float x = Pivot().x + kWeaveWidth * std::sin((z - lair.z) * kWeavesPerUnit);
    // The sideways step is capped at a third of the forward one: 0.6 forward allows 0.2 across. A
    // boss that stands still therefore does not slide.
    const Vec3 to{Math::MoveTowards(from.x, x, (z - from.z) / 3), lair.y, z};
    // Running means faster than one unit a second, since the step is compared with the frame time.
    // This also keeps a zero step, which has no direction, out of LookRotation.
    const bool running = z - from.z > Time::Delta();
    // When the rider stops, it turns round to gloat.
    const Quat facing = Math::LookRotation(running ? to - from : -kForward);
    Object().SetPosition(to);
    Object().SetRotation(Math::RotateTowards(Object().Rotation(), facing, 420 * Time::Delta()));
    // While time is stopped the step is zero and would read as standing, so the animation is left
    // as it was.
    if (Time::Delta() > 0) animator->SetBool(runningBool, running);
    co_await NextFrame();
  }
}

Vec3 BossFigure::Chest() const { return Object().TransformPoint({0, 3.5f, 0}); }

void BossFigure::Throw(Vec3 from, float seconds) {
  GameObject& shot = Instantiate(
      [&](GameObject& root) {
        root.SetPosition(from);
        projectile(root);
      },
      *Object().Parent());
  const auto fly = [this, &shot, from](float t) {
    // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so the arc adds 3 units at t = 0.5 and
    // 2.25 at t = 0.25. Chest is read anew at each step, so the shot follows the fleeing boss.
    shot.SetPosition(Math::Lerp(from, Chest(), t) + kUp * kThrowHeight * 4.f * t * (1 - t));
  };
  Tween::Progress(shot.UntilDestroyed(), seconds, fly).OwnedBy(UntilDestroyed()).OnComplete([this, &shot] {
    Destroy(shot);
    TakeHit();
  });
}

void BossFigure::TakeHit() {
  Instantiate(hitEffect, Object()).SetPosition(Chest());
  animator->CrossFade("Hit", 0.05f);
  // By then the level has shown the loss.
  Tween::DelayedCall(UntilDestroyed(), 0.1f, [this] {
    if (IsBeaten()) Fall();
  });
}

void BossFigure::Fall() {
  // Flee sets the position every frame and would overwrite the skid.
  fleeing.Dispose();
  animator->CrossFade("Fall", 0.1f);
  // It skids on in sight of the rider, and is gone before the rider gets there.
  Sequence(UntilDestroyed())
      .Append(Tweens::Move(Object(), Tweens::Axis::Z, Object().Position().z + kSkid, 1.6f).SetEase(Ease::OutQuad))
      .AppendCallback([this] { Instantiate(hitEffect, *Object().Parent()).SetPosition(Object().Position()); })
      .Append(Tweens::Scale(Object(), 0.01f, 0.3f).SetEase(Ease::InBack))
      .AppendCallback([this] { Destroy(Object()); });
}

}  // namespace Pelmar
