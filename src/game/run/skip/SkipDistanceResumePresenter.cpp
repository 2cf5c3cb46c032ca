/*
 * Ends a skip by waiting for a tap on the held run and then setting rider, sound and timer going
 * again. It relies on SkipDistancePresenter having paused the run beforehand, because the pause is
 * toggled and not set. It also places distance lines on the track.
 */
#include "game/run/skip/SkipDistanceResumePresenter.h"

#include "engine/ui/UiImage.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/run/GameEngine.h"
#include "game/run/hud/DistanceProjector.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Run {

void SkipDistanceResumePresenter::OnEnable() {
  // Only once: a second tap during the fade would stop the rider again.
  touchArea->Clicked().First().Subscribe(UntilDisabled(), [this] { RideOn(); });
}

void SkipDistanceResumePresenter::RideOn() {
  FadeOut(*this);
  // Lets touches through at once, though the fade still runs.
  touchArea->raycastTarget = false;
  // If the run ended while the screen waited, there is no pause to lift.
  if (!GameEngine::Instance()->Running) return;
  ActiveCharacterManager& characters = *ActiveCharacterManager::Instance();
  characters.TogglePause();
  characters.SetIdle(false);
  AudioManager::Instance()->PlayFX(characters.Character()->characterShortcode, true);
  RunStatistics::Instance().SetTimerPaused(false);
}

void SkipDistanceResumePresenter::SpawnSkipDistanceLine(std::string text, int zOffset) {
  const GameEngine& engine = *GameEngine::Instance();
  DistanceProjector& line = Instantiate(lineTemplate, engine.Track());
  line.Setup(material, std::move(text));
  line.Object().SetPosition({engine.xoffset, engine.verticalOffset, zOffset});
}

}  // namespace Pelmar::Run
