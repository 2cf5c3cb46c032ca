/*
 * Plays sounds through five channels made in Awake: two for music and one each for effects, the
 * slope and the turn. Names are looked up in a map that Awake fills from AudioElements. A new tune
 * starts silently on the back channel and the two swap when the cross-fade ends, so between fades
 * the front one holds the current tune. Whatever touches the music calls SettleMusic first, so
 * that it finds the channels in that state. Volumes are read from the stored settings at the
 * moment of use.
 */
#include "game/shell/audio/AudioManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "game/framework/Constants.h"
#include "game/state/PlayerLocalData.h"

namespace Pelmar {
namespace {

constexpr float kMenuMusicFade = 0.3f;

}  // namespace

// The channels are made here, as other components may ask for music in their Start.
void AudioManager::Awake() {
  BehaviourSingleton::Awake();
  for (auto* channel : {&frontMusicAudioSource, &backMusicAudioSource, &FxAs, &surfaceAudioSource, &makeTurnAs}) {
    *channel = Object().Add<AudioSource>();
  }
  // Effects and turns play once, so their channels don't loop.
  for (const auto& channel : {frontMusicAudioSource, backMusicAudioSource, surfaceAudioSource}) channel->SetLoop(true);

  Register(true);
  // Looked up between the two passes, so "Turn" has to be marked essential or start-up stops here.
  const AudioElement* turn = TryGetFx("Turn");
  if (!turn) throw std::runtime_error("the essential sound \"Turn\" is missing");
  makeTurnAs->clip = turn->clip;
  Register(false);
}

void AudioManager::Start() { ToggleMuteOnOff(); }

void AudioManager::Register(bool essential) {
  for (const AudioElement& element : AudioElements) {
    // The map keeps a copy, so later changes to AudioElements have no effect. A name used twice
    // throws even when only one of the two is essential, as both passes fill one map.
    if (element.Essential == essential && !audioClipList.emplace(element.ClipName, element).second) {
      throw std::runtime_error("two sounds are named \"" + element.ClipName + "\"");
    }
  }
}

void AudioManager::PlayFX(std::string_view name, bool isCharacter) {
  const AudioElement* element = TryGetFx(name);
  // Only a character's missing sound is replaced; if the default is missing too, nothing plays.
  if (!element && isCharacter) element = TryGetFx("DEFAULT_CHARACTER_SOUND");
  if (element) PlayFX(element->clip, element->VolumeScale);
}

void AudioManager::PlayFX(const AudioClipPtr& clip, float volumeScale) {
  FxAs->SetVolume(localData().SoundVolume.Value());
  FxAs->PlayOneShot(clip, volumeScale);
}

void AudioManager::ButtonAudio() { PlayFX("ButtonClick"); }

const AudioElement* AudioManager::TryGetFx(std::string_view name) const {
  const auto found = audioClipList.find(name);
  return found == audioClipList.end() ? nullptr : &found->second;
}

std::optional<float> AudioManager::TryGetFxDuration(std::string_view name) const {
  const AudioElement* element = TryGetFx(name);
  // A registered sound without a clip has no duration either.
  if (!element || !element->clip) return std::nullopt;
  return element->clip->Length();
}

void AudioManager::PlayTurnSound() {
  makeTurnAs->SetVolume(Constants::MAKE_TURN_SOUND_VOLUME * localData().SoundVolume.Value());
  makeTurnAs->Play();
}

void AudioManager::SetPitch(float pitch) {
  // Both music channels get the pitch, so it survives a swap.
  for (const auto& channel : {FxAs, frontMusicAudioSource, backMusicAudioSource}) channel->SetPitch(pitch);
}

void AudioManager::PlayMenuMusic(std::string_view name) {
  if (const AudioElement* element = TryGetFx(name)) PlayAudioTrackMain(element->clip, kMenuMusicFade);
}

void AudioManager::PlayAudioTrackMain(const AudioClipPtr& clip, float fadeDuration) {
  // During a cross-fade, the tune that counts is the one coming in.
  const auto& wanted = musicAudioSourceFade ? backMusicAudioSource : frontMusicAudioSource;
  // Asking again for the current tune doesn't restart it, and a muted player ignores the request.
  // While A fades into B, asking for B does nothing, but asking for A finishes that fade, which
  // puts B in front, and then fades A in.
  if (!wanted->Enabled() || wanted->clip == clip) return;
  // Has to come before the back channel is touched, because until a running fade ends that channel
  // carries the incoming tune.
  SettleMusic();
  backMusicAudioSource->clip = clip;
  // Silent before it plays, and also the level from which Fade will start.
  backMusicAudioSource->SetVolume(0);
  backMusicAudioSource->Play();
  musicAudioSourceFade = Sequence(UntilDestroyed())
                             .Append(Fade(frontMusicAudioSource, 0, fadeDuration))
                             .Join(Fade(backMusicAudioSource, localData().MusicVolume.Value(), fadeDuration))
                             .SetClock(Clock::Real)
                             .OnComplete([this] {
                               frontMusicAudioSource->Stop();
                               // From here on the new tune is the front one, and the stopped
                               // channel is free for the next.
                               std::swap(frontMusicAudioSource, backMusicAudioSource);
                             });
}

AudioClipPtr AudioManager::TryGetDefaultLevelTrack(LevelType levelType) const {
  const auto found = std::ranges::find(defaultLevelTracks, levelType, &DefaultLevelTrack::levelType);
  return found == defaultLevelTracks.end() ? nullptr : found->audioClip;
}

void AudioManager::PauseMainAudioTrack(float fadeDuration) {
  SettleMusic();
  // Pausing waits for silence and keeps the position, so resuming goes on from the same place.
  pauseFade = Fade(frontMusicAudioSource, 0, fadeDuration).OnComplete([this] { frontMusicAudioSource->Pause(); });
}

void AudioManager::ResumeMainAudioTrack(float fadeDuration) {
  SettleMusic();
  frontMusicAudioSource->UnPause();
  // Climbs from the present volume, so resuming halfway through a pause makes no jump.
  pauseFade = Fade(frontMusicAudioSource, localData().MusicVolume.Value(), fadeDuration);
}

void AudioManager::ApplyMusicVolume() {
  SettleMusic();
  frontMusicAudioSource->SetVolume(localData().MusicVolume.Value());
}

/// Two fades must never pull at one channel.
void AudioManager::SettleMusic() {
  // Completing runs the swap, which leaves the incoming tune in front at its full volume. The
  // pause fade is killed instead, since completing it would pause a tune that is about to be
  // resumed or replaced.
  musicAudioSourceFade.Complete();
  pauseFade.Kill();
}

Tween AudioManager::Fade(const Ref<AudioSource>& source, float volume, float seconds) {
  // Holds the channel itself and not the member, so a swap of the members can't redirect a running
  // fade.
  const auto setVolume = [source](float level) { source->SetVolume(level); };
  return Tween::Value(UntilDestroyed(), source->Volume(), volume, seconds, setVolume).SetClock(Clock::Real);
}

void AudioManager::PlaySurfaceSound(std::string_view name) {
  const AudioElement* element = TryGetFx(name);
  if (!element || !surfaceAudioSource->Enabled()) return;
  // Repeated calls for the same surface let the noise run on without a restart.
  if (surfaceAudioSource->clip == element->clip && surfaceAudioSource->IsPlaying()) return;
  SetSurfaceSoundVolume(surfaceVolume);
  surfaceAudioSource->clip = element->clip;
  surfaceAudioSource->Play();
}

void AudioManager::SetSurfaceSoundPause(bool paused) {
  paused ? surfaceAudioSource->Pause() : surfaceAudioSource->UnPause();
}

void AudioManager::StopSurfaceSound() { surfaceAudioSource->Stop(); }

void AudioManager::SetSurfaceSoundVolume(float volume) {
  // Kept without the player's setting, so the next surface sound can combine it with the current
  // one: 0.5 at a setting of 0.8 plays at 0.4.
  surfaceVolume = volume;
  surfaceAudioSource->SetVolume(volume * localData().SoundVolume.Value());
}

void AudioManager::ToggleMuteOnOff(bool isMuted, bool temporary) {
  // Unmuting restarts only the front channel, so the tune that was coming in has to be there.
  if (isMuted) musicAudioSourceFade.Complete();
  for (const auto& channel : {frontMusicAudioSource, backMusicAudioSource, FxAs, surfaceAudioSource, makeTurnAs}) {
    channel->SetEnabled(!isMuted);
  }
  if (!isMuted) frontMusicAudioSource->Play();
  // A temporary mute leaves the stored choice alone, so the overload without arguments can bring
  // it back.
  if (!temporary) localData().MuteAllSounds.Set(isMuted);
}

void AudioManager::ToggleMuteOnOff() { ToggleMuteOnOff(localData().MuteAllSounds.Value()); }

}  // namespace Pelmar
