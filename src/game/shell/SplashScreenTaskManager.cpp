/*
 * Works through a queue whose front is the task in progress. The first task to enter an empty
 * queue fades the screen in, and ProcessNextTask then runs the front, pops it on completion and
 * calls itself until the queue is empty and the screen fades out. A failed task stays at the
 * front, so a retry is just another ProcessNextTask. The ticks, the bar's timer, the work and the
 * retry click all live in taskSubscription, which is cleared between steps.
 */
#include "game/shell/SplashScreenTaskManager.h"

#include "game/framework/BackendRequests.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/shell/SceneLoader.h"
#include "game/shell/SplashScreenCanvas.h"
#include "game/shell/UILocker.h"

namespace Pelmar::Core {
namespace {

constexpr double kTickSeconds = 0.5;
/// Quick tasks never show a bar.
constexpr double kSecondsBeforeBar = 2;
// Without real progress the bar is full at tick 10, after about five seconds, and stays full.
constexpr float kFakeProgressPerTick = 0.1f;
constexpr int kDots = 3;

}  // namespace

SplashScreenTaskManager& SplashScreenTaskManager::EnqueueTask(std::string name,
                                                              TaskObservablesFactory taskObservablesFactory) {
  tasks.push_back({std::move(name), std::move(taskObservablesFactory)});
  // More than one means that a task is running, fading in or waiting for a retry, and this one
  // will be reached in turn.
  if (tasks.size() > 1) return *this;
  // Drops the listener of a fade-out that may still be under way, so Hidden doesn't emit for a
  // screen that is coming back.
  taskSubscription.Clear();
  splashScreenCanvas->SetDescription({});
  splashScreenCanvas->SetProgressbarVisible(false);
  splashScreenCanvas->FadeIn(0).WhenCompleted(UntilDestroyed(), [this] { ProcessNextTask(); });
  return *this;
}

float SplashScreenTaskManager::HideDuration() const {
  return splashScreenHideDelay + splashScreenCanvas->FadeDuration();
}

bool SplashScreenTaskManager::IsShown() const { return splashScreenCanvas->IsShown(); }

void SplashScreenTaskManager::ProcessNextTask() {
  if (tasks.empty()) {
    splashScreenCanvas->FadeOut(splashScreenHideDelay).WhenCompleted(taskSubscription, [this] { hidden.OnNext(); });
    return;
  }
  // Stays in the queue while it runs, both for a retry and so that EnqueueTask doesn't start a
  // second chain.
  const Task task = tasks.front();
  TaskObservables work;
  try {
    work = task.factory();
  } catch (...) {
    // A factory that throws is treated like work that fails later, with the same retry.
    return FailTask(std::current_exception());
  }
  RefreshDescription(task.Description, 0);
  splashScreenCanvas->SetProgressbarVisible(false);
  splashScreenCanvas->AdjustProgress(0);

  const Stream<int> ticks = Rx::Interval(kTickSeconds, Clock::Real);
  ticks.Subscribe(taskSubscription, [this, title = task.Description](int tick) { RefreshDescription(title, tick); });
  Rx::Timer(kSecondsBeforeBar, Clock::Real).Subscribe(taskSubscription, [this] {
    splashScreenCanvas->SetProgressbarVisible(true);
  });
  work.ProgressObservable
      .value_or(ticks.Select([](int tick) { return static_cast<float>(tick) * kFakeProgressPerTick; }))
      .Subscribe(taskSubscription, [this](float progress) { splashScreenCanvas->AdjustProgress(progress); });
  const auto complete = [this] {
    // Stops the old ticks and timer before the next task fills the same bag.
    taskSubscription.Clear();
    tasks.pop_front();
    ProcessNextTask();
  };
  // Subscribed last because work may complete at once, which clears the bag and starts the next
  // task. Anything subscribed after that would land among the next task's subscriptions.
  work.Observable.WhenCompleted(taskSubscription, complete, [this](const Error& error) { FailTask(error); });
}

void SplashScreenTaskManager::FailTask(const Error& error) {
  Logger::LogException(this, error);
  // Comes before ShowFailure, or a late tick would write the description back and the timer could
  // show the bar again.
  taskSubscription.Clear();
  // The retry button needs input, whoever holds the lock.
  UILocker::Unlock();
  splashScreenCanvas->ShowFailure(ReasonOf(error)).Subscribe(taskSubscription, [this] { ProcessNextTask(); });
}

void SplashScreenTaskManager::RefreshDescription(const std::string& description, int tick) {
  splashScreenCanvas->SetDescription(description.empty() ? "" : description + GetLoadingDots(tick));
}

std::string SplashScreenTaskManager::GetLoadingDots(int tick) {
  // The unseen dots keep the label's width.
  const int shown = (tick + kDots) % (kDots + 1);
  return std::string(shown, '.') + "<alpha=#00>" + std::string(kDots - shown, '.');
}

inline namespace SplashScreenTaskManagerExtensions {

SplashScreenTaskManager::TaskObservables CreateLoadSceneTaskObservables(const std::string& sceneName) {
  const ProgressNotifier progress;
  // The load starts right here, so call this from a task's factory and not when queuing.
  return {SceneLoader::Instance()->LoadScene(sceneName, progress.Sink()), progress};
}

SplashScreenTaskManager::TaskObservables CreateReplaceSceneTaskObservables(const std::string& sceneName) {
  const ProgressNotifier progress;
  return {SceneLoader::Instance()->ReplaceActiveScene(sceneName, progress.Sink()), progress};
}

SplashScreenTaskManager& EnqueueLoadSceneTask(SplashScreenTaskManager& manager, std::string taskName,
                                              std::string_view sceneName) {
  return manager.EnqueueTask(std::move(taskName),
                             [name = std::string(sceneName)] { return CreateLoadSceneTaskObservables(name); });
}

SplashScreenTaskManager& EnqueueReplaceSceneTask(SplashScreenTaskManager& manager, std::string taskName,
                                                 std::string_view sceneName) {
  return manager.EnqueueTask(std::move(taskName),
                             [name = std::string(sceneName)] { return CreateReplaceSceneTaskObservables(name); });
}

}  // namespace SplashScreenTaskManagerExtensions
}  // namespace Pelmar::Core
