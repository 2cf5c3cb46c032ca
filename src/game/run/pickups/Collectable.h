#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

using EffectTemplate = std::function<void(GameObject& root)>;

/// Something the rider picks up by touching it. Its object carries its trigger and its renderer.
class Collectable : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
  /// Readies it for a replay that starts at `TimeIn`.
  void Reset(float TimeIn);
  bool IsCollected() const { return collected; }

  /// Effects that are left behind when it is taken.
  std::vector<EffectTemplate> DeathParticle;
  bool Rotate = false;
  /// Empty for none.
  std::string PickupSound;
  /// In a replay that starts later than this it is gone from the outset; -1 is never.
  float CollectedTime = -1;

 protected:
  static constexpr float kReplayGrowth = 1.2f;

  void Start() override;
  virtual void CollectItem();
  virtual void ItemRecording(GameObject& /*CollisionPlayer*/) {}
  /// Widens the trigger, so that the rider of a replay surely meets it.
  virtual void Expand() {}

 private:
  void Update() override;
  void Burst(Vec3 position) const;
  void Hide();

  bool collected = false;
  bool setupReplay = false;
  Ref<Collider> colliderComp;
};

}  // namespace Pelmar
