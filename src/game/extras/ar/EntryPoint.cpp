/*
 * The message goes out only after the half-second music fade, once the runtime has been
 * initialized and enabled, so its listeners can count on both calls having been made.
 */
#include "game/extras/ar/EntryPoint.h"

#include "engine/rx/Rx.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/Messages.h"

namespace Pelmar::AR {

Routine EntryPoint::Enter() {
  AudioManager::Instance()->PauseMainAudioTrack(MusicFadeDuration);
  co_await Seconds(MusicFadeDuration);
  arRuntimeBehaviour->Initialize();
  arRuntimeBehaviour->SetEnabled(true);
  Broker::Publish<ARSceneStartedMessage>();
}

void EntryPoint::OnDestroy() {
  if (const auto audio = AudioManager::Instance()) audio->ResumeMainAudioTrack(MusicFadeDuration);
}

}  // namespace Pelmar::AR
