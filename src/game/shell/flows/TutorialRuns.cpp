/*
 * Measures each attempt at a stage's level, from the tap-to-start layer to the end of the run. The
 * figures gather in the RunStats storage, and RecordAttempt moves them to a persistent list when
 * the run ends. A failed run restarts with the same listeners still in place; another result saves
 * the stage and waits for the map to complete it. The subscriptions are tied to the stage and end
 * when it is disarmed.
 */
#include "game/shell/flows/TutorialRuns.h"

#include "game/levels/LevelDescriptor.h"
#include "game/menu/levelcompleted/LevelCompletedController.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/hud/CommonGameUIController.h"
#include "game/state/IStateHolder.h"
#include "game/state/statistics/SessionStatisticsV2.h"

namespace Pelmar::Core::inline Flows {
namespace {

namespace Keys = Constants::SessionStats::Tutorial::Run;

/// Just longer than the rewards' overlay takes to open over the map.
constexpr double kOverlaySeconds = 0.6;

StatisticsStorage& GetStats() { return SessionStatisticsV2::Instance().GetStorage(TutorialRuns::RunStats); }

}  // namespace

void TutorialRuns::Listen() {
  const Owner armed = flow.UntilDisabled();
  Broker::Receive<DisplayTapToStartMessage>().Subscribe(armed, [] { GetStats().StartTimer(Keys::TimeBeforeRunStart); });
  Broker::Receive<Run::TapToStartClickMessage>().Subscribe(armed,
                                                           [] { GetStats().IncInt(Keys::ClicksBeforeRunStart, 1); });
  Broker::Receive<Run::GameStartedMessage>().Subscribe(armed, [this] { OnGameStarted(); });
  Broker::Receive<Run::DistanceLevel1StarReachedMessage>().First().Subscribe(armed, [this] { StopCountingToStar(); });
  Broker::Receive<EndRunMessage>().Subscribe(armed,
                                             [this](const EndRunMessage& message) { OnEndRun(message.LevelResult); });
}

void TutorialRuns::OnGameStarted() {
  GetStats().StopTimer(Keys::TimeBeforeRunStart);
  GetStats().StartTimer(Keys::RunDurationToStarOrCrash);
  GetStats().StartTimer(Keys::RunDuration);
  CommonGameUIController::Instance()->Display(CommonGameUIView::Options::HidePauseButton);
  // A subscription left from an earlier attempt would count each tap twice.
  runTapDisposable.Dispose();
  runTapDisposable = Broker::Receive<Run::RunTapMessage>().Subscribe(
      flow.UntilDisabled(), [] { GetStats().IncInt(Keys::RunClicksToStarOrCrash, 1); });
}

// Reached at the star and again from OnEndRun, so that a run which crashes before the star stops
// counting too.
void TutorialRuns::StopCountingToStar() {
  runTapDisposable.Dispose();
  GetStats().StopTimer(Keys::RunDurationToStarOrCrash);
}

void TutorialRuns::OnEndRun(const LevelResult& result) {
  // Both timers have to stop before RecordAttempt reads them.
  StopCountingToStar();
  GetStats().StopTimer(Keys::RunDuration);
  RecordAttempt();
  if (result.Result == LevelResultType::Fail) return GameEngine::Instance()->EndRunAndRestart(result);
  // Saved here because Complete comes only on the map: a game closed in between won't ask for this
  // level again.
  flow.SaveCompletedToPrefs();
  GameEngine::Instance()->EndRun(result, DisplayOptions::All);
  CompleteOnTheMap();
}

void TutorialRuns::RecordAttempt() {
  StatisticsStorage& run = GetStats();
  StatisticsStorage& store = SessionStatisticsV2::Instance().PersistentStorage();
  std::vector<RunAttempt> attempts;
  try {
    // With nothing stored yet, attempts stays empty. It does so after a bad cast as well, and the
    // list then starts afresh with this attempt.
    attempts = store.GetCustomData<std::vector<RunAttempt>>(attemptsKey).value_or(attempts);
  } catch (const std::bad_cast&) {
    Logger::LogWarning(&flow, "Dropped the unreadable " + attemptsKey);  // the run has to end all the same
  }
  // Filled by position, so the order must match the members of RunAttempt.
  attempts.push_back({run.GetTimer(Keys::TimeBeforeRunStart), run.GetInt(Keys::ClicksBeforeRunStart),
                      run.GetInt(Keys::RunClicksToStarOrCrash), run.GetTimer(Keys::RunDurationToStarOrCrash),
                      run.GetTimer(Keys::RunDuration), Hub().LoadedLevel()->Descriptor->GetStarsCount()});
  store.SetCustomData(attemptsKey, attempts);
  store.IncInt(countKey, 1);
  // Cleared only after the copy. Otherwise counts would add up over attempts: 3 clicks and then 2
  // would be recorded as 3 and 5.
  run.Clear();
}

void TutorialRuns::CompleteOnTheMap() {
  // A run that the backend never took, or that earned nothing new, opens no overlay.
  const Stream<> withoutOverlay = Broker::Receive<MapDisplayedMessage>().AsUnit().Delay(kOverlaySeconds).Where([] {
    const auto overlay = LevelCompleted::LevelCompletedController::Instance();
    return overlay && !overlay->IsShown();
  });
  const Stream<> overlayHiding = Broker::Receive<LevelCompletedHidingMessage>().AsUnit();
  // Whichever comes first completes the stage, and only once. If the overlay is open 0.6 seconds
  // after the map is displayed, the Where drops that signal, and the stage waits for the overlay
  // to hide.
  overlayHiding.Merge(withoutOverlay).First().Subscribe(flow.UntilDisabled(), [this] { flow.Complete(); });
}

}  // namespace Pelmar::Core::inline Flows
