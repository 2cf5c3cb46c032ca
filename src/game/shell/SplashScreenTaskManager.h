#pragma once

#include <deque>

#include "engine/rx/Subject.h"
#include "game/framework/Holders.h"

namespace Pelmar::Core {

class SplashScreenCanvas;

/// Runs every scene change and long load as a named task, one after another, under the loading screen. A task that
/// fails shows its reason and waits for the player to try it again.
class SplashScreenTaskManager : public BehaviourSingleton<SplashScreenTaskManager> {
 public:
  struct TaskObservables {
    TaskObservables(Stream<> work = {}, std::optional<Stream<float>> progress = std::nullopt)
        : Observable(std::move(work)), ProgressObservable(std::move(progress)) {}

    /// The task is done when this completes.
    Stream<> Observable;
    std::optional<Stream<float>> ProgressObservable;
  };
  /// Starts the work, when the task's turn has come. It may simply return a `Stream<>`.
  using TaskObservablesFactory = std::function<TaskObservables()>;

  SplashScreenTaskManager& EnqueueTask(std::string name, TaskObservablesFactory taskObservablesFactory);
  /// Seconds from the last task's end until the loading screen is gone.
  float HideDuration() const;
  bool IsShown() const;
  /// Each time that it has gone.
  Stream<> Hidden() const { return hidden; }
  static std::string GetLoadingDots(int tick);

  Ref<SplashScreenCanvas> splashScreenCanvas;
  float splashScreenHideDelay = 0.5f;

 private:
  struct Task {
    std::string Description;
    TaskObservablesFactory factory;
  };

  void ProcessNextTask();
  void RefreshDescription(const std::string& description, int tick);
  void FailTask(const Error& error);

  std::deque<Task> tasks;
  Subject<> hidden;
  Bag taskSubscription;
};

inline namespace SplashScreenTaskManagerExtensions {

SplashScreenTaskManager::TaskObservables CreateLoadSceneTaskObservables(const std::string& sceneName);
SplashScreenTaskManager::TaskObservables CreateReplaceSceneTaskObservables(const std::string& sceneName);
SplashScreenTaskManager& EnqueueLoadSceneTask(SplashScreenTaskManager& manager, std::string taskName,
                                              std::string_view sceneName);
SplashScreenTaskManager& EnqueueReplaceSceneTask(SplashScreenTaskManager& manager, std::string taskName,
                                                 std::string_view sceneName);

}  // namespace SplashScreenTaskManagerExtensions
}  // namespace Pelmar::Core
