#pragma once

#include <array>
#include <deque>

#include "game/levels/LevelDescriptor.h"
#include "game/levels/kinds/DistanceLevelStarLines.h"

namespace Pelmar::Core::inline Levels {

/// A slope without an end, drawn at random from harder and harder segments. Its crash is a success.
class EndlessLevelDescriptor : public LevelDescriptor {
 public:
  enum TierIndex { Easy, Medium, PreHard, Hard, PreExtraHard, ExtraHard, PreExpert, Expert, kTierCount };

  struct Tier {
    /// It begins beyond this distance.
    float distanceTrigger = 0;
    /// Without any, the tier below goes on.
    SegmentTemplates segments;
  };

  Map::LevelType LevelType() const override { return LevelType::Endless; }
  const ReactiveProperty<int>& MainObjective() const override { return distance; }
  std::string FormatScore(int score) const override;

  void PrepareInternalSegments() override;
  SegmentTemplates ProcessIntroSegments(int maxSegmentsAlive) override;
  SegmentTemplatePtr GetNextSegment(float distancePassed, const SegmentTemplatePtr& overrideSegment) override;
  SegmentTemplatePtr GetAfterSkipSegment() override;

  SegmentTemplates IntroSegments;
  std::array<Tier, kTierCount> tiers{{{0}, {50}, {90}, {100}, {140}, {150}, {190}, {200}}};
  DistanceLevelStarLines starLines;

 private:
  void InternalStartRun() override;
  void PlayerDeath() override { ReportResult(LevelResultType::Success, true); }
  void Travelled(DistanceSpan span);
  void OfferSkip();
  SegmentTemplatePtr Draw(float distancePassed) const;
  /// Those whose sides meet the last segment's.
  SegmentTemplates Fitting(const Tier& tier) const;
  void QueueFollowUps(const SegmentTemplate& segment);

  std::deque<SegmentTemplatePtr> segmentsPending;
  SegmentTemplatePtr lastSegment;
  ReactiveProperty<int> distance;
  std::array<Ref<GameObject>, Map::Level::kStars> placedLines;
};

}  // namespace Pelmar::Core::inline Levels
