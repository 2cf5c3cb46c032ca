/*
 * Gathers the segments below an object, hands their recorded obstacles to the object manager and
 * resets the segments for each replay pass.
 */
#include "game/extras/replay/SegmentReplay.h"

#include "game/extras/replay/RecObjectManager.h"
#include "game/run/segments/SegmentScript.h"

namespace Pelmar {

void SegmentReplay::SetSegmentQueue(GameObject& origin) {
  originObject = origin;
  GenerateMap();
  for (const Ref<SegmentScript>& segment : ReplaySegs) {
    segment->Crash();
    for (recordedObject* recorder : segment->GetRecObstacles()) recObjMan->AddObject(*recorder);
  }
}

void SegmentReplay::GenerateMap() {
  const std::vector<SegmentScript*> found = originObject->GetAllInChildren<SegmentScript>();
  ReplaySegs.assign(found.begin(), found.end());
}

void SegmentReplay::Reset(float startTime) {
  for (const Ref<SegmentScript>& segment : ReplaySegs) {
    // A segment may have been destroyed since it was gathered, so each reference is tested first.
    if (segment) segment->ResetReplay(startTime);
  }
}

}  // namespace Pelmar
