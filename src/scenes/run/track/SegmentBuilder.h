#pragma once

#include "game/run/segments/SegmentTemplate.h"

namespace Pelmar::Scenes {

struct SegmentPlan;

/// The template of a segment: its ground, its sides and its props.
SegmentScript& BuildSegment(GameObject& root, const std::shared_ptr<const SegmentPlan>& plan, int firstGateId);

}  // namespace Pelmar::Scenes
