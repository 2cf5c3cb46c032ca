#pragma once

#include "engine/render/Material.h"
#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class UiImage;
}
class DistanceProjector;

namespace Run {

/// Waits for the tap that sends the rider on after a skip.
class SkipDistanceResumePresenter : public Component {
 public:
  /// On the track's present offsets, at world z `zOffset`.
  void SpawnSkipDistanceLine(std::string text, int zOffset);

  Template<DistanceProjector> lineTemplate;
  Material material;
  Ref<UiImage> touchArea;

 private:
  void OnEnable() override;
  void RideOn();
};

using SkipDistanceResumePresenterInstance = BehaviourInstance<SkipDistanceResumePresenter>;

}  // namespace Run
}  // namespace Pelmar
