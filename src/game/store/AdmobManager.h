#pragma once

#include "engine/rx/Subject.h"
#include "game/framework/Holders.h"

namespace Pelmar::Services {
class RewardedVideo;
}

namespace Pelmar::Core {

/// Keeps a rewarded video ready, and plays it with the game muted. It grants nothing: callers ask the backend.
class AdmobManager : public BehaviourSingleton<AdmobManager> {
 public:
  enum class Result { Rewarded, Closed, Failed };

  /// Shows the ad at once. One result, then the completion.
  Stream<Result> StartAd();
  /// Rewards without showing anything.
  Stream<Result> EditorStartAd();
  void RequestRewardBasedVideo();
  void MuteSounds();
  void UnmuteSounds();
  void AdmobFailed() { UnmuteSounds(); }

  /// Lasts as long as the world.
  Services::RewardedVideo* rewardBasedVideo = nullptr;

 protected:
  void Start() override;

 private:
  void Answer(Result outcome);

  std::optional<Subject<Result>> resultSubject;
  Result result = Result::Closed;
};

}  // namespace Pelmar::Core
