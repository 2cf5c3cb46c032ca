#pragma once

#include "game/levels/LevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

/// A level whose track is a fixed row of segments with a finish line.
class SequenceLevelDescriptor : public LevelDescriptor {
 public:
  void PrepareInternalSegments() override { currentSegmentIndex = 0; }
  SegmentTemplatePtr GetNextSegment(float distance, const SegmentTemplatePtr& overrideSegment) override;
  SegmentTemplatePtr GetAfterSkipSegment() override;

  SegmentTemplates Segments;

 private:
  std::size_t currentSegmentIndex = 0;
};

/// A sequence that the backend may give a time limit.
class OptionalTimeTrialLevelDescriptor : public SequenceLevelDescriptor, public IOptionalTimeTrialLevelDescriptor {
 public:
  using LevelDescriptor::PerformOverrides;
  void PerformOverrides(const Map::Level& level) override;
  OptionalInt Time() const override { return time; }

  OptionalInt time = 60000;

 protected:
  void InternalStartRun() override;
};

}  // namespace Pelmar::Core::inline Levels
