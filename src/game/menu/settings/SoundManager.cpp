/*
 * Fills two volume sliders from the stored choices, and on a change stores the new volume and
 * makes the yeti hop.
 */
#include "game/menu/settings/SoundManager.h"

#include "engine/host/Application.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar {

void SoundManager::Start() {
  // Set without notice, so that showing the stored value isn't taken for a change.
  MusicSlider->SetValueWithoutNotice(Hub().LocalData().MusicVolume.Value());
  SoundSlider->SetValueWithoutNotice(Hub().LocalData().SoundVolume.Value());
}

void SoundManager::MusicChange() {
  YetiAnimator->Animate();
  Hub().LocalData().MusicVolume.Set(MusicSlider->Value());
  // Comes after the new volume is stored, as the call carries none.
  AudioManager::Instance()->ApplyMusicVolume();
}

void SoundManager::SFXChange() {
  YetiAnimator->Animate();
  Hub().LocalData().SoundVolume.Set(SoundSlider->Value());
}

void SoundManager::OpenURL(const std::string& url) { World::Get<Application>().OpenUrl(url); }

}  // namespace Pelmar
