/*
 * Hands out a fixed row of segments once, front to back, and adds an optional time limit for the
 * kinds built on it.
 */
#include "game/levels/kinds/SequenceLevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

SegmentTemplatePtr SequenceLevelDescriptor::GetNextSegment(float, const SegmentTemplatePtr& overrideSegment) {
  if (overrideSegment) return overrideSegment;
  // Null marks the end of the row. An override returns earlier and leaves the index where it was.
  return currentSegmentIndex < Segments.size() ? Segments[currentSegmentIndex++] : nullptr;
}

SegmentTemplatePtr SequenceLevelDescriptor::GetAfterSkipSegment() {
  throw std::logic_error("Skip isn't implemented for Sequence Level");
}

void OptionalTimeTrialLevelDescriptor::PerformOverrides(const Map::Level& level) {
  LevelDescriptor::PerformOverrides(level);
  // A level without a positive TimeConstraint loses the default limit of 60000 and runs untimed.
  time = level.TimeConstraint > 0 ? OptionalInt(level.TimeConstraint) : OptionalInt::Null;
}

void OptionalTimeTrialLevelDescriptor::InternalStartRun() {
  if (time.HasValue()) WatchTimeLimit(time.Value());
}

}  // namespace Pelmar::Core::inline Levels
