/*
 * Loads a rewarded video, shows it on request and reports how it ended through one pending
 * subject. Rewarded merely notes the result; the answer goes out when the video closes or fails to
 * show. Either of those also starts the next load after a short delay.
 */
#include "game/store/AdmobManager.h"

#include "engine/rx/Rx.h"
#include "game/framework/Logger.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"
#include "services/ads/RewardedVideo.h"

namespace Pelmar::Core {
namespace {

constexpr double kReloadDelay = 0.2;

}  // namespace

void AdmobManager::Start() {
  Services::RewardedVideo& video = *rewardBasedVideo;
  video.Initialize(Constants::ADMOB_APP_ID.Get());
  RequestRewardBasedVideo();
  video.Rewarded().Subscribe(UntilDestroyed(), [this] {
    Logger::LogWarning(this, "AdmobManagerAdRewarded");
    result = Result::Rewarded;
  });
  video.Closed().Subscribe(UntilDestroyed(), [this] {
    Logger::LogWarning(this, "AdmobManagerAdClosed");
    Answer(result);
  });
  // Sends no answer and schedules no reload; the next StartAd that finds no video loaded requests
  // one.
  video.FailedToLoad().Subscribe(UntilDestroyed(), [this](const std::string& message) {
    Logger::LogWarning(this, "AdmobManagerAdFailed " + message);
    UnmuteSounds();
  });
  video.FailedToShow().Subscribe(UntilDestroyed(), [this](const std::string& message) {
    Logger::LogWarning(this, "AdmobManagerAdFailed " + message);
    Answer(Result::Failed);
  });
  video.Closed()
      .Merge(video.FailedToShow().AsUnit())
      .Delay(kReloadDelay, Clock::Real)
      .Subscribe(UntilDestroyed(), [this] { RequestRewardBasedVideo(); });
}

Stream<AdmobManager::Result> AdmobManager::StartAd() {
  // A call made while an ad is pending joins it instead of showing a second.
  if (resultSubject) return *resultSubject;
  if (!rewardBasedVideo->IsLoaded()) {
    RequestRewardBasedVideo();
    return Rx::Return(Result::Failed);
  }
  MuteSounds();
  rewardBasedVideo->Show();
  // Clears the last ad's outcome, so closing early can't repeat an old Rewarded.
  result = Result::Closed;
  return resultSubject.emplace();
}

Stream<AdmobManager::Result> AdmobManager::EditorStartAd() { return Rx::Return(Result::Rewarded); }

void AdmobManager::RequestRewardBasedVideo() { rewardBasedVideo->LoadAd(Constants::REWARDED_ADD_UNIT_ID.Get()); }

void AdmobManager::MuteSounds() { AudioManager::Instance()->ToggleMuteOnOff(true, true); }

void AdmobManager::UnmuteSounds() {
  // Goes back to the player's own setting, which may itself be muted.
  AudioManager::Instance()->ToggleMuteOnOff(Hub().LocalData().MuteAllSounds.Value(), true);
}

void AdmobManager::Answer(Result outcome) {
  UnmuteSounds();
  // The subject is emptied before it resolves, so a subscriber may call StartAd again from its
  // handler.
  if (const auto waiting = std::exchange(resultSubject, std::nullopt)) waiting->Resolve(outcome);
}

}  // namespace Pelmar::Core
