#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

/// A gate. Reports once, as reached or as missed, whichever of its triggers is touched first.
class Checkpoint : public Component {
 public:
  int Id() const { return id; }

  /// Counts up along the level, from 1.
  int id = 0;
  /// Beside the gate.
  std::vector<Ref<Collider>> missColliders;
  /// Between the poles; its own collider unless set.
  Ref<Collider> mainCollider;

 protected:
  void OnEnable() override;

 private:
  void OnMainColliderTriggerEnter();
  void OnMissColliderTriggerEnter();
  /// False if it has reported already.
  bool Disarm();
};

/// Announces the finish at every contact.
class SequenceLevelFinishLine : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace Pelmar
