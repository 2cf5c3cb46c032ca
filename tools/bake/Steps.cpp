/*
 * Gathers the baking steps in one list, built on the first call and kept until exit, so that the
 * span and pointers into it stay valid.
 */
#include "bake/Steps.h"

#include "bake/art/ArtStep.h"
#include "bake/core/CopyStep.h"
#include "bake/levels/LevelStep.h"
#include "bake/models/ModelStep.h"
#include "bake/rules/RulesStep.h"
#include "bake/segments/SegmentStep.h"
#include "bake/sound/SoundStep.h"
#include "bake/wardrobe/WardrobeStep.h"

namespace Pelmar::Bake {

std::span<const Step> AllSteps() {
  static const std::vector<Step> steps = {
      CopyStep(), RulesStep(), ModelStep(), WardrobeStep(), SoundStep(), ArtStep(), SegmentStep(), LevelStep(),
  };
  return steps;
}

}  // namespace Pelmar::Bake
