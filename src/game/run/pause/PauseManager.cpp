/*
 * Opens and shuts the pause menu, stops time behind it, and serves its mute, resume and end
 * buttons. The isPaused flag makes a second pause or resume do nothing. Pausing stops time once
 * the fade-in completes, through the opening subscription; resuming, ending the run and
 * destruction put the stashed scale back.
 */
#include "game/run/pause/PauseManager.h"

#include "engine/ui/Modifiers.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/state/IStateHolder.h"

namespace Pelmar {
namespace {

bool IsRunning() {
  const auto engine = GameEngine::Instance();
  return engine && engine->Running;
}

}  // namespace

void PauseManager::OnEnable() {
  muteAllButton->Clicked().Merge(unmuteAllButton->Clicked()).Subscribe(UntilDisabled(), [this] { ToggleMute(); });
  resumeButton->Clicked().Subscribe(UntilDisabled(), [this] { Resume(); });
  // After a finish or a death the run is settled, so the end button just shuts the menu and
  // publishes no termination.
  Run::ReceiveAsUnit<Run::FinishReachedMessage>()
      .Merge(Run::ReceiveAsUnit<Run::PlayerDeathMessage>())
      .Subscribe(UntilDisabled(), [this] { runDecided = true; });
  // A time limit ends a run without either message.
  endRunButton->Clicked().Subscribe(UntilDisabled(), [this] { runDecided || !IsRunning() ? Resume() : EndRun(); });
}

void PauseManager::OnApplicationPause(bool paused) {
  if (paused && IsRunning()) Pause();
}

void PauseManager::Pause() {
  if (std::exchange(isPaused, true)) return;
  TakeTouches(true);
  opening = CanvasGroupFader::StartFadeOnObject(*canvas, true, true).Subscribe(UntilDestroyed(), [this] {
    StashAndStopTime();
  });
  PublishPauseMessage(true);
  endRunButton->Object().SetActive(IsTutorialCompleted());
}

void PauseManager::Resume() {
  if (!std::exchange(isPaused, false)) return;
  // Comes first: if the player resumes during the fade-in, its completion would otherwise stop
  // time with the menu shut.
  opening.Dispose();
  PopStashedTime();
  TakeTouches(false);
  CanvasGroupFader::StartFadeOnObject(*canvas, false, true);
  PublishPauseMessage(false);
}

void PauseManager::EndRun() {
  opening.Dispose();
  PopStashedTime();
  TakeTouches(false);
  Broker::Publish<Run::LevelTerminatedMessage>();
}

void PauseManager::TakeTouches(bool take) {
  auto& group = canvas->GetOrAdd<CanvasGroup>();
  group.interactable = take;
  // EndRun leaves isPaused true, so the menu then ignores its own buttons yet still keeps touches
  // from what lies beneath.
  group.blocksRaycasts = isPaused;
}

void PauseManager::ToggleMute() {
  // This stores the setting too.
  AudioManager::Instance()->ToggleMuteOnOff(!Hub().LocalData().MuteAllSounds.Value());
  ShowMuteButtons();
}

void PauseManager::ShowMuteButtons() {
  const bool muted = Hub().LocalData().MuteAllSounds.Value();
  muteAllButton->Object().SetActive(!muted);
  unmuteAllButton->Object().SetActive(muted);
}

void PauseManager::StashAndStopTime() {
  // Keeps the first stash; a second call would store the stopped scale of 0, and time could not
  // restart.
  if (!timescaleStash) timescaleStash = Time::Scale();
  Time::SetScale(0);
}

void PauseManager::PopStashedTime() {
  if (const auto scale = std::exchange(timescaleStash, std::nullopt)) Time::SetScale(*scale);
}

void PauseManager::PublishPauseMessage(bool paused) { Broker::Publish(Run::GamePauseMessage{paused}); }

}  // namespace Pelmar
