#pragma once

#include <string>

#include "game/framework/Game.h"

namespace Pelmar {

class AudioManager;

/// Plays a named effect for a scene object. Without an audio service it does nothing.
class SoundEffect : public Component {
 public:
  std::string ClipName;
  bool PlayOnStart = false;
  /// Plays when the rider hits this object.
  bool PlayerCollision = false;

  void PlayAudio();
  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Start() override;

 private:
  Ref<AudioManager> AUDIOMANAGER;
};

}  // namespace Pelmar
