#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/particles/ParticleCloud.h"

namespace Pelmar::Engine {

/// Sends out particles and shows them. Play, Pause, Stop, Clear and IsAlive take in the systems below it too. It lives
/// on, unseen, while only the component is disabled; deactivating its object ends it.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings particleSettings = {}) : settings(std::move(particleSettings)) {}

  /// Starts a round, or goes on after a pause. Does nothing while it plays.
  void Play();
  /// Sends out no more until Play, which goes on with the same round.
  void Pause();
  /// Sends out no more; those in the air live out their time.
  void Stop();
  void Clear();
  /// At once, playing or not.
  void Emit(int count);

  bool IsPlaying() const { return state == State::Playing; }
  bool IsEmitting() const { return IsPlaying() && emissionEnabled; }
  /// It has particles, or may yet send some.
  bool IsAlive() const;
  int ParticleCount() const { return cloud.Count(); }
  void Submit(DrawQueue& queue) const override;

  ParticleSettings settings;
  /// Off: it plays on, but sends nothing.
  bool emissionEnabled = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  std::vector<ParticleSystem*> Family() const;
  void Begin();
  void End();
  void Advance(float seconds);
  void EmitAlong(int count, Vec3 travel, float seconds);

  ParticleCloud cloud;
  State state = State::Stopped;
  bool running = false;
  bool burstDue = false;
  bool prewarmDue = false;
  float roundTime = 0;
  /// The fraction of a particle that the rates have built up.
  float owed = 0;
  std::optional<Vec3> lastPosition;
  mutable Mesh mesh;
  mutable Material look;
  Bag whileRunning;
};

}  // namespace Pelmar::Engine
