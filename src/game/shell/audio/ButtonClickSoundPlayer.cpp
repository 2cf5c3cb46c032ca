#include "game/shell/audio/ButtonClickSoundPlayer.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar {
using namespace Engine;

// Listening from the start puts it ahead of the listener that closes the button's popup.
void ButtonClickSoundPlayer::OnAttached() {
  Ref(Object().Get<Button>())->Clicked().Subscribe(UntilDestroyed(), [this] {
    if (Enabled()) PlayButtonClick(AudioManager::Instance().Get());
  });
}

void AudioManagerExtensions::PlayButtonClick(AudioManager* audioManager) {
  if (audioManager) audioManager->ButtonAudio();
}

}  // namespace Pelmar
