/*
 * Sends an object along a Bezier path on contact, and puts it back in step for a replay.
 * OnTriggerEnter notes the real time from which SetupReplay later measures; both use Move, which
 * replaces any running tween.
 */
#include "game/run/props/PathTriggerScript.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/animation/Animator.h"
#include "engine/tween/Curve.h"
#include "game/character/RandomizedCharacter.h"
#include "game/run/props/Marker.h"
#include "game/run/props/RecordedObject.h"

namespace Pelmar {

void PathTriggerScript::Start() {
  if (GiantYeti) {
    if (auto* box = ObjectToMove->Get<BoxCollider>()) box->SetEnabled(false);
    Instantiate(GiantYetiCollider, *ObjectToMove).SetLocalPosition({0, 0.634f, 0});
  }
  Object().Translate({0, 0, Random::Range(zOffsetMin, zOffsetMax)});
  if (ObjectToMove->Get<RandomizedCharacter>()) replay = false;
  HideMarker(Object());
}

void PathTriggerScript::OnTriggerEnter(Collider&) {
  TriggerTime = static_cast<float>(Time::Now(Clock::Real));
  Move(0);
}

void PathTriggerScript::SetupReplay(float startTime) {
  if (!replay) return;
  if (ObjectScript) ObjectScript->Reset();
  move.Kill();
  // With TriggerTime 100 and a duration of 4, a start at 101 places the object a quarter along and
  // leaves 3 seconds for the rest. With no entry yet, or a start before it, the object goes to the
  // first point.
  const float elapsed = startTime - TriggerTime;
  if (TriggerTime == -1 || elapsed < 0) {
    ObjectToMove->SetLocalPosition(ltPath.at(0));
  } else if (elapsed < pathDuration) {
    ObjectToMove->SetPosition(WorldPath().Point(elapsed / pathDuration));
    Move(elapsed);
  }
}

BezierPath PathTriggerScript::WorldPath() const {
  std::vector<Vec3> points{ltPath.at(0)};
  for (std::size_t arc = 0; arc + 3 < ltPath.size(); arc += 4) {
    // The handles are stored in reverse, so indices 2, 1, 3 give start handle, end handle, end. An
    // arc's own start is dropped because the previous arc's end stands for it: 8 stored points
    // become 7.
    points.insert(points.end(), {ltPath[arc + 2], ltPath[arc + 1], ltPath[arc + 3]});
  }
  for (Vec3& point : points) point = ObjectToMove->Parent()->TransformPoint(point);
  return BezierPath(std::move(points));
}

void PathTriggerScript::Move(float elapsed) {
  if (!anim) anim = ObjectToMove->GetInChildren<Animator>();
  if (anim) anim->SetBool(setboolparametername, setState);

  const auto place = [this, path = WorldPath(), from = elapsed / pathDuration](float progress) {
    // Progress covers only the remaining time, so it is mapped onto the rest of the path.
    const float t = Math::Lerp(from, 1.f, progress);
    ObjectToMove->SetPosition(path.Point(t));
    if (orientObjetToPath) ObjectToMove->SetRotation(Math::LookRotation(path.Direction(t)));
  };
  move.Kill();
  move = Tween::Progress(UntilDestroyed(), pathDuration - elapsed, place).OwnedBy(ObjectToMove->UntilDestroyed());
  move.OnComplete([this] {
    if (anim) anim->SetBool(setboolparametername, !setState);
  });
}

}  // namespace Pelmar
