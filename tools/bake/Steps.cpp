#include "bake/Steps.h"

#include "bake/core/CopyStep.h"
#include "bake/sound/SoundStep.h"

namespace Pelmar::Bake {

std::span<const Step> AllSteps() {
  static const std::vector<Step> steps = {
      CopyStep(),
      SoundStep(),
  };
  return steps;
}

}  // namespace Pelmar::Bake
