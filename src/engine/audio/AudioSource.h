#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

struct Playback;

/// A channel of sound, with no place in space: it plays its clip, and any number of one-shots on top. Disabling it
/// stops them all, and while disabled it plays nothing.
class AudioSource : public Component {
 public:
  /// What the next Play starts.
  AudioClipPtr clip;
  /// Plays whenever it is enabled.
  bool playOnAwake = false;

  /// From the beginning, also when it is playing or paused.
  void Play();
  /// At the source's volume times `volumeScale`.
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  /// Its clip or a one-shot; not while paused.
  bool IsPlaying() const;
  /// Seconds into its clip.
  float Position() const;

  /// 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float level);
  /// Also the speed.
  float Pitch() const { return pitch; }
  void SetPitch(float factor);
  bool Loops() const { return loop; }
  void SetLoop(bool on);

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  struct Sound {
    std::shared_ptr<Playback> playback;
    float volumeScale;
    bool oneShot;
  };

  void Begin(AudioClipPtr played, float volumeScale, bool oneShot);
  void SetPaused(bool paused);
  void ApplyControls();

  std::vector<Sound> sounds;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

}  // namespace Pelmar::Engine
