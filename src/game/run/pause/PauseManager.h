#pragma once

#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class Button;
}

/// The pause menu. Time stops once it has faded in, and goes on at the scale that it had then.
class PauseManager : public BehaviourSingleton<PauseManager> {
 public:
  void Pause();
  void Resume();
  /// Gives the run up. The menu stays until the scene goes.
  void EndRun();
  void ToggleMute();
  bool IsPaused() const { return isPaused; }

  void StashAndStopTime();
  /// Does nothing unless time was stopped.
  void PopStashedTime();
  void PublishPauseMessage(bool paused);

  /// A child, so that this component stays awake while the menu is shut.
  Ref<GameObject> canvas;
  Ref<Button> muteAllButton;
  Ref<Button> unmuteAllButton;
  Ref<Button> resumeButton;
  Ref<Button> endRunButton;

 private:
  void OnEnable() override;
  void Start() override { ShowMuteButtons(); }
  void OnDestroy() override { PopStashedTime(); }
  void OnApplicationPause(bool paused) override;
  void ShowMuteButtons();
  void TakeTouches(bool take);

  bool isPaused = false;
  bool runDecided = false;
  std::optional<float> timescaleStash;
  Subscription opening;
};

}  // namespace Pelmar
