#include "bake/Steps.h"

#include "bake/core/CopyStep.h"

namespace Pelmar::Bake {

std::span<const Step> AllSteps() {
  static const std::vector<Step> steps = {
      CopyStep(),
  };
  return steps;
}

}  // namespace Pelmar::Bake
