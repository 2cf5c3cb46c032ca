#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class ParticleSystem;
}

/// The parts of a rider that the end-of-run camera follows and a replay records.
class CharacterRecordingReferece : public Component {
 public:
  /// From now on pickups see the rider of a replay, which goes wherever the hips are put, and no player.
  void RecordingMode();
  const std::vector<Ref<GameObject>>& GetLocalRecTargets() const { return LocalRecTargets; }
  GameObject& GetHips() const { return *Hips; }
  ParticleSystem& GetTrail() const { return *Trail; }

  Ref<GameObject> Hips;
  /// A trigger on the hips, asleep during the run.
  Ref<GameObject> CollectableBox;
  /// What collects during the run.
  Ref<GameObject> PlayerBody;
  Ref<ParticleSystem> Trail;
  /// The bones below the hips.
  std::vector<Ref<GameObject>> LocalRecTargets;
};

}  // namespace Pelmar
