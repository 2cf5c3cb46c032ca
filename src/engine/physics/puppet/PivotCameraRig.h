// The base of a camera that follows something: this object holds a pivot (its first child), which holds the camera.
#pragma once

#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class Rigidbody;

class PivotCameraRig : public Component {
 public:
  /// Bodies are drawn between steps, so following them in LateUpdate is the smooth choice.
  enum class UpdateType { FixedUpdate, LateUpdate };

  void SetTarget(GameObject* newTarget);
  GameObject* Target() const { return target.Get(); }
  GameObject& Pivot() const { return Object().Child(0); }

  UpdateType updateType = UpdateType::LateUpdate;

 protected:
  /// `deltaTime` is game time, so 0 in a pause.
  virtual void FollowTarget(float deltaTime) = 0;

  Ref<GameObject> target;
  /// On the target or above it; may be empty.
  Ref<Rigidbody> targetRigidbody;

 private:
  void FixedUpdate() override;
  void LateUpdate() override;
};

}  // namespace Pelmar::Engine
