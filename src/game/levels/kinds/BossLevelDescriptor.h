#pragma once

#include "game/levels/LevelDescriptor.h"

namespace Pelmar::Core::inline Levels {

/// The track loops until enough ammunition has been picked up to bring the boss down; then comes the finish.
class BossLevelDescriptor : public LevelDescriptor, public IOptionalTimeTrialLevelDescriptor {
 public:
  Map::LevelType LevelType() const override { return LevelType::Boss; }
  const ReactiveProperty<int>& MainObjective() const override;
  int StarsFor(int objective) const override { return StarsForTime(objective); }
  std::string FormatScore(int score) const override;
  OptionalInt Time() const override { return time; }
  int TotalBossLifes() const { return totalBossLifes; }
  /// Nothing is left to do: the hit that fells the boss sees to the last segment.
  void FixLastSpawnedSegmentForBossLevel() {}

  void PrepareInternalSegments() override;
  SegmentTemplatePtr GetNextSegment(float distance, const SegmentTemplatePtr& overrideSegment) override;
  SegmentTemplatePtr GetAfterSkipSegment() override;
  using LevelDescriptor::PerformOverrides;
  void PerformOverrides(const Map::Level& level) override;

  SegmentTemplates IntroSegments;
  SegmentTemplates Segments;
  /// After a segment that ends low, and after one that ends high.
  SegmentTemplates FinishSegments;
  SegmentTemplates FinishSegmentsHTL;
  int totalBossLifes = 3;
  /// Milliseconds.
  int time = 60000;
  /// As shown: a life goes when the projectile arrives.
  ReactiveProperty<int> BossLifes;

 private:
  void InternalStartRun() override;
  void Hit(float flightSeconds);
  void BossFell();

  int internalBossLifes = 0;
  /// Null while the boss stands.
  const SegmentTemplates* finishSegments = nullptr;
  SegmentTemplatePtr lastSegment;
  std::size_t introSegmentIndex = 0;
  std::size_t currentSegmentIndex = 0;
  std::size_t finishSegmentIndex = 0;
};

}  // namespace Pelmar::Core::inline Levels
