/*
 * Builds a track without an end by drawing random segments from tiers that open with distance.
 * Segments waiting in segmentsPending go before a fresh draw, and lastSegment carries the side
 * that the next draw must meet. PrepareInternalSegments clears the queue, so it has to run before
 * ProcessIntroSegments fills it. Distance changes trigger star sounds and lines; no finish is
 * watched here, and a crash reports success.
 */
#include "game/levels/kinds/EndlessLevelDescriptor.h"

#include "engine/core/Random.h"
#include "engine/rx/Rx.h"
#include "game/framework/utils/Formatters.h"
#include "game/run/skip/SkipDistancePresenter.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Core::inline Levels {

using Sides = Constants::SegmentSidesConnection;

std::string EndlessLevelDescriptor::FormatScore(int score) const { return FormatDistanceScore(score); }

void EndlessLevelDescriptor::PrepareInternalSegments() {
  constexpr float kLeastTierLength = 10;
  segmentsPending.clear();
  // Easy is left out because Draw starts there whatever its trigger, and Expert because it has no
  // tier after it.
  for (int tier = Medium; tier < Expert; ++tier) {
    const float next = tiers[tier + 1].distanceTrigger;
    // A tier that would not begin before the next one is moved to 10 below it: Medium at 95 with
    // PreHard at 90 becomes 80.
    if (tiers[tier].distanceTrigger >= next) tiers[tier].distanceTrigger = next - kLeastTierLength;
  }
}

SegmentTemplates EndlessLevelDescriptor::ProcessIntroSegments(int maxSegmentsAlive) {
  SegmentTemplates atOnce;
  for (const SegmentTemplatePtr& segment : IntroSegments) {
    // With maxSegmentsAlive at 3, four segments are handed out at once and the others wait in the
    // queue.
    if (std::ssize(atOnce) <= maxSegmentsAlive) {
      atOnce.push_back(lastSegment = segment);
    } else {
      segmentsPending.push_back(segment);
      QueueFollowUps(*segment);
    }
  }
  return atOnce;
}

SegmentTemplatePtr EndlessLevelDescriptor::GetNextSegment(float distancePassed,
                                                          const SegmentTemplatePtr& overrideSegment) {
  SegmentTemplatePtr next;
  if (segmentsPending.empty()) {
    // An override counts when nothing is waiting; otherwise the queue's front is used and the
    // override is not kept.
    next = overrideSegment ? overrideSegment : Draw(distancePassed);
  } else {
    next = segmentsPending.front();
    segmentsPending.pop_front();
  }
  if (!next) return nullptr;
  // Follow-ups join the back of the queue, behind whatever is already waiting.
  QueueFollowUps(*next);
  return lastSegment = next;
}

// Throws std::out_of_range when there is no intro segment. Recording the segment makes the next
// draw fit it.
SegmentTemplatePtr EndlessLevelDescriptor::GetAfterSkipSegment() { return lastSegment = IntroSegments.at(0); }

void EndlessLevelDescriptor::QueueFollowUps(const SegmentTemplate& segment) {
  segmentsPending.insert(segmentsPending.end(), segment.ConsecutiveSegments.begin(), segment.ConsecutiveSegments.end());
}

SegmentTemplatePtr EndlessLevelDescriptor::Draw(float distancePassed) const {
  // The comparison is strict: with the default triggers, a distance of 100 still draws from
  // PreHard, and anything just above it from Hard.
  int tier = Easy;
  while (tier < Expert && distancePassed > tiers[tier + 1].distanceTrigger) ++tier;
  SegmentTemplates candidates;
  // When no segment of a tier fits, easier tiers are tried in turn. The result is null if even
  // Easy has none.
  for (; tier >= Easy && candidates.empty(); --tier) candidates = Fitting(tiers[tier]);
  if (candidates.empty()) return nullptr;

  const auto pick = [&] { return candidates[Random::Range(0, static_cast<int>(candidates.size()))]; };
  const SegmentTemplatePtr first = pick();
  // A repeat of the last segment's name is redrawn once. That makes repeats rarer but still
  // possible, and cannot loop forever when there is a single candidate.
  return lastSegment && first->name == lastSegment->name ? pick() : first;
}

SegmentTemplates EndlessLevelDescriptor::Fitting(const Tier& tier) const {
  SegmentTemplates fitting;
  for (const SegmentTemplatePtr& segment : tier.segments) {
    // Auto segments are kept out of the random draw; they can still come from the intro, an
    // override or follow-ups.
    if (segment->segmentSidesParams == Sides::Auto) continue;
    // The first draw without a last segment accepts either kind of start.
    if (!lastSegment || EndsLow(*lastSegment) == StartsLow(*segment)) fitting.push_back(segment);
  }
  return fitting;
}

void EndlessLevelDescriptor::InternalStartRun() {
  RunStatistics::Instance().DistancePassed().Subscribe(disposables, [this](int metres) { distance.Set(metres); });
  SpansOf(distance).Subscribe(disposables, [this](DistanceSpan span) { Travelled(span); });
  OfferSkip();
}

void EndlessLevelDescriptor::Travelled(DistanceSpan span) {
  constexpr const char* kClips[] = {Constants::Star1Clip, Constants::Star2Clip, Constants::Star3Clip};
  const int thresholds[] = {Star1(), Star2(), Star3()};
  const auto audio = AudioManager::Instance();
  // The loop indexes both arrays and placedLines, so a change to kStars needs matching clips and
  // thresholds.
  for (int star = 0; star < Map::Level::kStars; ++star) {
    if (audio && span.Contains(thresholds[star])) audio->PlayFX(kClips[star]);
    starLines.InstantiateStarLine(span.To, thresholds[star], "Star " + std::to_string(star + 1), placedLines[star]);
  }
}

void EndlessLevelDescriptor::OfferSkip() {
  const auto hub = StateHolderInstance::Instance();
  const Map::LevelPtr level = hub && hub->LevelSelector() ? hub->LevelSelector()->TryGetLevel(LevelShortcode) : nullptr;
  const auto offer = Run::SkipDistancePresenterInstance::Instance();
  // The offer is silently left out when the hub, its selector, the level or the presenter is
  // absent.
  if (level && offer) offer->Offer(level);
}

}  // namespace Pelmar::Core::inline Levels
