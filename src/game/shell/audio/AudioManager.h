#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "game/framework/GameTypes.h"
#include "game/framework/Holders.h"

namespace Pelmar {
namespace Engine {
class AudioSource;
}
namespace Core {
class PlayerLocalData;
}

/// A sound that the game plays by name.
struct AudioElement {
  std::string ClipName;
  AudioClipPtr clip;
  /// Registered first.
  bool Essential = false;
  float VolumeScale = 1;
};

/// The game's one sound player: effects, cross-faded music and the noise of the slope. Unknown names are ignored.
/// Durations are real seconds, so a paused game doesn't hang between two tunes.
class AudioManager : public BehaviourSingleton<AudioManager> {
 public:
  struct DefaultLevelTrack {
    LevelType levelType;
    AudioClipPtr audioClip;
  };

  std::vector<DefaultLevelTrack> defaultLevelTracks;
  AudioClipPtr fallbackLevelTrack;
  std::vector<AudioElement> AudioElements;
  /// Asked at each use, as the hub replaces its settings when it wipes them.
  std::function<PlayerLocalData&()> localData;

  /// With `isCharacter`, a rider who has no voice gets the default one.
  void PlayFX(std::string_view name, bool isCharacter = false);
  void PlayFX(const AudioClipPtr& clip, float volumeScale);
  void ButtonAudio();
  /// Null for an unknown name.
  const AudioElement* TryGetFx(std::string_view name) const;
  std::optional<float> TryGetFxDuration(std::string_view name) const;
  void PlayTurnSound();
  /// Of the effects and the music.
  void SetPitch(float pitch);

  void PlayMenuMusic(std::string_view name);
  void PlayAudioTrackMain(const AudioClipPtr& clip, float fadeDuration);
  /// Null when that kind of level has none.
  AudioClipPtr TryGetDefaultLevelTrack(LevelType levelType) const;
  const AudioClipPtr& FallbackLevelTrack() const { return fallbackLevelTrack; }
  void PauseMainAudioTrack(float fadeDuration);
  void ResumeMainAudioTrack(float fadeDuration);
  /// Brings the tune that is playing to the stored volume at once.
  void ApplyMusicVolume();

  void PlaySurfaceSound(std::string_view name);
  void SetSurfaceSoundPause(bool paused);
  void StopSurfaceSound();
  void SetSurfaceSoundVolume(float volume);

  /// Unmuting starts the music again from its beginning. Unless `temporary`, the choice is stored.
  void ToggleMuteOnOff(bool isMuted, bool temporary = false);
  /// Applies the stored choice.
  void ToggleMuteOnOff();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Register(bool essential);
  void SettleMusic();
  Tween Fade(const Ref<AudioSource>& source, float volume, float seconds);

  std::map<std::string, AudioElement, std::less<>> audioClipList;
  Ref<AudioSource> FxAs;
  Ref<AudioSource> makeTurnAs;
  /// The one that is heard; the two swap at the end of a cross-fade.
  Ref<AudioSource> frontMusicAudioSource;
  Ref<AudioSource> backMusicAudioSource;
  Ref<AudioSource> surfaceAudioSource;
  Tween musicAudioSourceFade;
  Tween pauseFade;
  float surfaceVolume = 1;
};

}  // namespace Pelmar
