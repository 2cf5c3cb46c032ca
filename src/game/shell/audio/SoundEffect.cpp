/*
 * Looks up the audio manager once at start, then has it play the clip at start, on a player's
 * collision or on a direct call.
 */
#include "game/shell/audio/SoundEffect.h"

#include "engine/physics/Collider.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar {

void SoundEffect::Start() {
  AUDIOMANAGER = AudioManager::Instance();
  if (PlayOnStart) PlayAudio();
}

void SoundEffect::PlayAudio() {
  if (AUDIOMANAGER) AUDIOMANAGER->PlayFX(ClipName);
}

void SoundEffect::OnCollisionEnter(const Engine::Collision& collision) {
  if (PlayerCollision && collision.Object().tag == "Player") PlayAudio();
}

}  // namespace Pelmar
