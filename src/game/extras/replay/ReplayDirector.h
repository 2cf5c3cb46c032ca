#pragma once

#include "game/framework/Game.h"
#include "game/run/DisplayOptions.h"

namespace Pelmar {

namespace Engine {
class Button;
}
namespace Core {
class StandInRider;
}
class RecPanelManager;
class RecordingManager;
class Timeline;

/// Ties the replay to the run: records every one, offers it on the end screen, and swaps the two while it shows.
class ReplayDirector : public Component {
 public:
  Ref<RecordingManager> recorder;
  /// Its first target and dummy are the rider's body, which carries the trails; the director fills them in.
  Ref<Timeline> timeline;
  Ref<RecPanelManager> panel;
  Ref<StandInRider> standIn;
  Ref<Button> watchButton;
  /// Its canvas and camera, which make way for the replay.
  std::vector<Ref<Component>> endScreenParts;
  /// How long the recording goes on after the run has ended, in real seconds.
  float aftermath = 3;

 private:
  void Start() override;
  Routine RecordRun();
  void FinishRecording();
  void KeepToStandingTrack();
  void Offer(DisplayOptions options);
  Routine Open();
  void Close();

  Color sprayColor;
};

}  // namespace Pelmar
