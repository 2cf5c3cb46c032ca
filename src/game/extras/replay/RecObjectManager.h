#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

class recordedObject;

/// The recorders that take part in a replay.
class RecObjectManager : public Component {
 public:
  void AddObject(recordedObject& recorder);
  /// Switches them to playback; only the first call does anything.
  void StartReplay();
  void Replay(float timeStamp);
  void ResetTracks();

 private:
  std::vector<Ref<recordedObject>> recObjects;
  bool setup = false;
};

}  // namespace Pelmar
