/*
 * Sells a jump over the start of an endless level and carries it out. Offer slides the panel in,
 * binds the level and slides it out again after three seconds. OnSkip holds the run, locks the
 * input and sends a request, whose reply ends in OnSuccess or OnFailure. Success takes the coins,
 * publishes the distance and waits for the landing, while failure releases the run and brings the
 * panel back. The subscription `skipping` marks a skip in progress and owns its input lock and
 * landing wait, so disposing it ends both.
 */
#include "game/run/skip/SkipDistancePresenter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/text/RichText.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/framework/BackendRequests.h"
#include "game/framework/Constants.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/skip/SkipDistanceResumePresenter.h"
#include "game/run/skip/SkipDistanceViews.h"
#include "game/shell/UILocker.h"
#include "game/shell/flows/Messages.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Run {
namespace {

constexpr float kOfferSeconds = 3;
constexpr float kSecondsAfterLanding = 1;
/// The drop takes under two seconds; a rider that never lands must not keep the game locked.
constexpr float kLandingPatienceSeconds = 5;

ActiveCharacterManager& Characters() { return *ActiveCharacterManager::Instance(); }

// TogglePause flips the state instead of setting it, so each hold needs exactly one release: here
// on failure, or in SkipDistanceResumePresenter::RideOn after a landing. `held` reaches the timer
// alone.
void HoldRun(bool held) {
  Characters().TogglePause();
  RunStatistics::Instance().SetTimerPaused(held);
}

bool IsOnGround() {
  const CharacterPuppet* puppet = Characters().CharacterPuppet();
  return puppet && puppet->onGround;
}

}  // namespace

void SkipDistancePresenter::Offer(Map::LevelPtr level) {
  Display();
  SetModel(std::move(level));
  Rx::Timer(kOfferSeconds).Subscribe(modelDisposables, [this] { Hide(); });
}

void SkipDistancePresenter::Refresh() {
  int star = 0;
  // Rows are numbered from 1 in the order of the vector, so that order decides which star each row
  // shows.
  for (const auto& row : objectivePresenters) row->SetModel({model->NumStars, ++star});
  // The skip goes to the star before the last one won, so with one star there is nothing to skip
  // to.
  const ReactiveCommand<> skip(modelDisposables, Rx::Return(model->NumStars > 1));
  skip.Subscribe(modelDisposables, [this] { OnSkip(); });
  buttonPresenter->SetModel({model->NumStars, Constants::SKIP_DISTANCE_COINVALUE, skip});

  ReceiveAsUnit<EndRunMessage>().Merge(ReceiveAsUnit<LevelTerminatedMessage>()).Subscribe(modelDisposables, [this] {
    // This drops the pending landing wait as well, so the resume screen can't fade in after the
    // run is over.
    skipping.Dispose();
    Hide();
    FadeOut(*SkipDistanceResumePresenterInstance::Instance());
  });
}

Tween SkipDistancePresenter::SlideTo(float x) {
  // Stops an outward slide when Display follows Hide, as its completion would switch off the panel
  // just shown.
  slide.Kill();
  return slide = Tweens::AnchoredMove(*panel, Tweens::Axis::X, x, displayDuration).OwnedBy(UntilDestroyed());
}

void SkipDistancePresenter::Display() {
  Object().SetActive(true);
  SlideTo(0);
}

void SkipDistancePresenter::Hide() {
  SlideTo(kHiddenX).OnComplete([this] { Object().SetActive(false); });
}

void SkipDistancePresenter::OnSkip() {
  // A second tap while a skip is in progress would pay twice and flip the pause back.
  if (skipping || !GameEngine::Instance()->Running) return;
  if (Player().Coins.Value() < Constants::SKIP_DISTANCE_COINVALUE) {
    PopupText::ShowNotice("Not enough coins");
    return;
  }
  // This has to come before LockInput, which ties the lock to it.
  skipping = Subscription::Within(UntilDestroyed());
  Hide();
  LockInput();
  HoldRun(true);
  const LogEventRequest request = SetBuildVersionAndDevice(LogEventRequest("V2_SKIP_DISTANCE_EVT"))
                                      .SetEventAttribute("LEVEL_SHORTCODE_ATTR", model->ShortCode);
  // The reply outlives `skipping`: the coins are spent even if the run has ended meanwhile.
  AsObservable(request).Subscribe(
      UntilDestroyed(), [this](const LogEventResponse& response) { OnSuccess(response); },
      [this](const Error& error) { OnFailure(ReasonOf(error)); });
}

void SkipDistancePresenter::LockInput() {
  inputLock = UILocker::Hold(skipping);
  // Going to the background opens the pause menu, which stops time and has to be answerable.
  Broker::Receive<GamePauseMessage>().Subscribe(skipping, [this](const GamePauseMessage& message) {
    // Disposing first keeps repeated messages from piling up locks. The lock comes back when the
    // pause ends.
    inputLock.Dispose();
    if (!message.IsPaused) inputLock = UILocker::Hold(skipping);
  });
}

void SkipDistancePresenter::OnSuccess(const LogEventResponse& response) {
  const Json& data = response.ScriptData();
  // A missing distance counts as 0 and fails like a zero or negative one, before coins are taken.
  if (!(data["distance"].AsFloat().value_or(0) > 0) || !data["star"].AsInt()) return OnFailure("Something went wrong");
  Player().Coins.Set(Player().Coins.Value() - Constants::SKIP_DISTANCE_COINVALUE);
  // The run ended while the request was out: the coins are spent, but there is no rider left to
  // move.
  if (!skipping) return;
  const auto reply = FromJson<ServerSkipDistanceResponse>(data);
  // The statistics get whole units, so 499.6 is stored as 500, while the message carries the
  // unrounded distance.
  RunStatistics::Instance().SetSkipDistanceData(static_cast<int>(std::lrint(reply.distance)));
  Broker::Publish(SkipDistanceMessage{reply.distance, reply.star});
  AwaitLanding();
}

void SkipDistancePresenter::AwaitLanding() {
  // The first value is dropped, so a rider who starts on the ground has to leave it and come down
  // again. Whichever comes first, landing or timer, starts the last second, so the wait is about
  // six seconds at most.
  const Stream<> landed = Rx::EveryValueChanged(IsOnGround).Skip(1).Where([](bool down) { return down; }).AsUnit();
  landed.Merge(Rx::Timer(kLandingPatienceSeconds).AsUnit())
      .First()
      .Delay(kSecondsAfterLanding)
      .Subscribe(skipping, [this] {
        // Frees the input before the resume screen asks for a tap. The run itself stays held until
        // that tap.
        skipping.Dispose();
        FadeIn(*SkipDistanceResumePresenterInstance::Instance());
      });
}

void SkipDistancePresenter::OnFailure(const std::string& reason) {
  // With the run already over, toggling the pause here would upset a state that no longer belongs
  // to this skip.
  if (!skipping) return;
  skipping.Dispose();
  HoldRun(false);
  PopupText::ShowNotice(RichText::Escape(reason));
  Display();
  RecountCoins();
}

void SkipDistancePresenter::RecountCoins() {
  // A skip whose reply was lost may have been paid for. The backend hears of this run's coins only at its end.
  const auto apply = [](const Services::AccountDetailsResponse& account) {
    if (const auto stored = account.Currency1()) {
      // With 500 stored and 40 collected in this run, the player has 540. Without a stored amount
      // the shown balance stays.
      Player().Coins.Set(*stored + RunStatistics::Instance().CoinsCollected().Value());
    }
  };
  AsObservable(Services::AccountDetailsRequest{BuildVersionAndDevice()})
      .Subscribe(UntilDestroyed(), apply, [](const Error&) {});
}

}  // namespace Pelmar::Run
