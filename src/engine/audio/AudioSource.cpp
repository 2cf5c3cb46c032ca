/*
 * Turns the component's calls into playbacks in the world's AudioSystem and keeps a list of those
 * it started. Play and PlayOneShot both go through Begin, and later changes reach the running
 * sounds through ApplyControls. The playbacks are shared with the mixer: setting `ended` here
 * stops a sound, and the mixer sets it when a clip runs out.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace Pelmar::Engine {

void AudioSource::Play() {
  for (const Sound& sound : sounds) {
    // One-shots play on; only the source's own clip starts over.
    if (!sound.oneShot) sound.playback->ended = true;
  }
  Begin(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) { Begin(std::move(shot), volumeScale, true); }

void AudioSource::Stop() {
  for (const Sound& sound : sounds) sound.playback->ended = true;
  sounds.clear();
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(sounds,
                             [](const Sound& sound) { return !sound.playback->ended && !sound.playback->paused; });
}

float AudioSource::Position() const {
  // There is at most one such sound, as Play ends the previous one and Begin then erases it.
  const auto own = std::ranges::find(sounds, false, &Sound::oneShot);
  return own == sounds.end() ? 0 : static_cast<float>(own->playback->time);
}

void AudioSource::SetVolume(float level) {
  volume = std::clamp(level, 0.f, 1.f);
  ApplyControls();
}

void AudioSource::SetPitch(float factor) {
  // Kept as given; the mixer bounds it when it uses it.
  pitch = factor;
  ApplyControls();
}

void AudioSource::SetLoop(bool on) {
  loop = on;
  ApplyControls();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::Begin(AudioClipPtr played, float volumeScale, bool oneShot) {
  // Sounds that ran out stay in the list until the next Begin or Stop, so this keeps it from
  // growing.
  std::erase_if(sounds, [](const Sound& sound) { return sound.playback->ended; });
  if (!played || !IsActiveAndEnabled()) return;
  sounds.push_back({World::Get<AudioSystem>().Play(std::move(played)), volumeScale, oneShot});
  // A new Playback has default controls, so it needs the source's own before the mixer next reads
  // it.
  ApplyControls();
}

void AudioSource::SetPaused(bool paused) {
  // Only sounds already in the list are affected; one begun after Pause starts unpaused.
  for (const Sound& sound : sounds) sound.playback->paused = paused;
}

void AudioSource::ApplyControls() {
  for (const Sound& sound : sounds) {
    sound.playback->volume = volume * sound.volumeScale;
    sound.playback->pitch = pitch;
    sound.playback->loop = loop && !sound.oneShot;
  }
}

}  // namespace Pelmar::Engine
