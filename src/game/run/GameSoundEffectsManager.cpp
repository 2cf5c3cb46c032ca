/*
 * Plays the ride's surface sound and the short effects of checkpoints and the finish. From the
 * start message on, the ride's subscriptions and the stop of its sound are gathered in `ride`, and
 * clearing it ends them in one go. FollowSurface keeps clip, volume and pause in step with the
 * rider.
 */
#include "game/run/GameSoundEffectsManager.h"

#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/framework/Constants.h"
#include "game/run/Messages.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/Messages.h"

namespace Pelmar {
namespace {

using namespace Run;

constexpr float straightSoundVolume = 0.8f;
constexpr float turnSoundVolume = 1;

AudioManager& Audio() { return *AudioManager::Instance(); }

}  // namespace

void GameSoundEffectsManager::Start() {
  Broker::Receive<GameStartedMessage>().Subscribe(UntilDestroyed(), [this] { OnGameStarted(); });
}

void GameSoundEffectsManager::OnGameStarted() {
  Audio().SetSurfaceSoundVolume(straightSoundVolume);
  Audio().PlaySurfaceSound(Constants::OnSnowClip);
  // Runs when `ride` is cleared. The audio manager may be gone by then, hence the check.
  ride.Add([] {
    if (const auto audio = AudioManager::Instance()) audio->StopSurfaceSound();
  });
  FollowSurface();

  // Kept out of `ride`, because the finish also clears that and the effect could be lost.
  ReceiveAsUnit<FinishReachedMessage>().First().Subscribe(UntilDestroyed(),
                                                          [] { Audio().PlayFX(Constants::FinishReachedClip); });
  ReceiveAsUnit<CheckpointReachedMessage>().Subscribe(ride, [] { Audio().PlayFX(Constants::CheckpointReachedClip); });
  ReceiveAsUnit<CheckpointMissedMessage>().Subscribe(ride, [] { Audio().PlayFX(Constants::CheckpointMissedClip); });
  Rx::Merge<Unit>({ReceiveAsUnit<FinishReachedMessage>(), ReceiveAsUnit<PlayerDeathMessage>(),
                   ReceiveAsUnit<LevelTerminatedMessage>(), ReceiveAsUnit<EndRunMessage>()})
      .Subscribe(ride, [this] { ride.Clear(); });
}

void GameSoundEffectsManager::FollowSurface() {
  const Ref<CharacterPuppet> rider = ActiveCharacterManager::Instance()->CharacterPuppet();
  // A skip holds the rider still without a pause of the game.
  const auto sliding = [rider] { return rider && rider->onGround && !ActiveCharacterManager::Instance()->IsPaused(); };
  // Both reasons for silence meet here: a paused game, or a rider who isn't sliding. Ending one
  // must not bring the sound back while the other lasts.
  const auto refresh = [this, sliding] { Audio().SetSurfaceSoundPause(paused || !sliding()); };
  const auto switchTo = [refresh](const char* clip) {
    return [refresh, clip] {
      // The refresh follows the new clip, so that one switched in mid-air is paused until the
      // landing.
      Audio().PlaySurfaceSound(clip);
      refresh();
    };
  };
  // Steering to either side counts as turning.
  Rx::EveryValueChanged([rider] { return rider && rider->joyStickValues.x != 0; }).Subscribe(ride, [](bool turning) {
    Audio().SetSurfaceSoundVolume(turning ? turnSoundVolume : straightSoundVolume);
  });
  Rx::EveryValueChanged(sliding).Subscribe(ride, refresh);
  Broker::Receive<GamePauseMessage>().Subscribe(ride, [this, refresh](const GamePauseMessage& message) {
    paused = message.IsPaused;
    refresh();
  });
  ReceiveAsUnit<OnIceMessage>().Subscribe(ride, switchTo(Constants::OnIceClip));
  ReceiveAsUnit<OutOfIceMessage>().Subscribe(ride, switchTo(Constants::OnSnowClip));
}

}  // namespace Pelmar
