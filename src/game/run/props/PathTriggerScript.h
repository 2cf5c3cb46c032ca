#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class Animator;
class BezierPath;
}  // namespace Engine
class RecordedObject;

/// A trigger that sends an object along a path.
class PathTriggerScript : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  /// Puts the object where it was at `startTime`, in real time, and moves it on from there.
  void SetupReplay(float startTime);

  /// The first below `ObjectToMove` unless set. Its bool is `setState` during the move, and the opposite after it.
  Ref<Animator> anim;
  std::string setboolparametername;
  bool setState = true;
  Ref<GameObject> ObjectToMove;
  /// In the space of that object's parent. Four points an arc: start, the end's handle, the start's handle, end.
  std::vector<Vec3> ltPath;
  float pathDuration = 4;
  bool orientObjetToPath = true;
  /// Real time of the last entry; -1 is never.
  float TriggerTime = -1;
  bool replay = true;
  /// The object's box makes way for a copy of `GiantYetiCollider`.
  bool GiantYeti = false;
  std::function<void(GameObject&)> GiantYetiCollider;
  /// The trigger shifts by a random length in this range, so that the timing can't be learnt.
  float zOffsetMin = 0;
  float zOffsetMax = 0;
  /// May be empty.
  Ref<RecordedObject> ObjectScript;

 protected:
  void Start() override;

 private:
  BezierPath WorldPath() const;
  void Move(float elapsed);

  Tween move;
};

}  // namespace Pelmar
