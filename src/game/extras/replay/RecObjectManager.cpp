/*
 * Passes each replay call on to the registered recorders in the order they were added, skipping
 * references that are empty.
 */
#include "game/extras/replay/RecObjectManager.h"

#include <algorithm>

#include "game/extras/replay/recordedObject.h"

namespace Pelmar {

void RecObjectManager::AddObject(recordedObject& recorder) {
  const Ref<recordedObject> added = recorder;
  // A recorder listed twice would be played twice for each time stamp.
  if (std::find(recObjects.begin(), recObjects.end(), added) == recObjects.end()) recObjects.push_back(added);
}

void RecObjectManager::StartReplay() {
  // Recorders have to be added before the first call, since later ones aren't switched over here.
  if (std::exchange(setup, true)) return;
  for (const auto& recorder : recObjects) {
    if (recorder) recorder->StartPlayback();
  }
}

void RecObjectManager::Replay(float timeStamp) {
  for (const auto& recorder : recObjects) {
    if (recorder) recorder->Play(timeStamp);
  }
}

void RecObjectManager::ResetTracks() {
  for (const auto& recorder : recObjects) {
    if (recorder) recorder->ResetTrack();
  }
}

}  // namespace Pelmar
