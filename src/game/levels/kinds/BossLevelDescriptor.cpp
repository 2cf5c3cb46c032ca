/*
 * Runs a level whose track repeats until the boss is out of lives. Picked-up ammunition reaches
 * Hit, which lowers internalBossLifes at once and updates the visible BossLifes after a delay. The
 * last hit calls BossFell, which sets finishSegments, and GetNextSegment then leaves the loop for
 * the finish row. PrepareInternalSegments resets the track state, while InternalStartRun refills
 * the lives.
 */
#include "game/levels/kinds/BossLevelDescriptor.h"

#include "engine/rx/Rx.h"
#include "game/framework/utils/Formatters.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Pickups.h"
#include "game/run/segments/SegmentScript.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Core::inline Levels {

const ReactiveProperty<int>& BossLevelDescriptor::MainObjective() const { return RunStatistics::Instance().Duration(); }

std::string BossLevelDescriptor::FormatScore(int score) const { return FormatTimeScore(score); }

void BossLevelDescriptor::PerformOverrides(const Map::Level& level) {
  LevelDescriptor::PerformOverrides(level);
  // Zero or a negative number keeps the authored value: a TimeConstraint of 0 leaves `time` at its
  // default of 60000.
  if (level.BossLifes > 0) totalBossLifes = level.BossLifes;
  if (level.TimeConstraint > 0) time = level.TimeConstraint;
}

void BossLevelDescriptor::PrepareInternalSegments() {
  introSegmentIndex = currentSegmentIndex = finishSegmentIndex = 0;
  finishSegments = nullptr;
  lastSegment = nullptr;
}

SegmentTemplatePtr BossLevelDescriptor::GetNextSegment(float, const SegmentTemplatePtr& overrideSegment) {
  if (overrideSegment) return overrideSegment;
  if (introSegmentIndex < IntroSegments.size()) return lastSegment = IntroSegments[introSegmentIndex++];
  if (finishSegments)
    return finishSegmentIndex < finishSegments->size() ? (*finishSegments)[finishSegmentIndex++] : nullptr;
  // The index keeps growing and the remainder wraps it: with 3 segments, index 3 gives the first
  // again. The empty check also prevents a division by zero.
  return lastSegment = Segments.empty() ? nullptr : Segments[currentSegmentIndex++ % Segments.size()];
}

SegmentTemplatePtr BossLevelDescriptor::GetAfterSkipSegment() {
  throw std::logic_error("Skip isn't implemented for Boss Level");
}

void BossLevelDescriptor::InternalStartRun() {
  Broker::Receive<Run::CollectablePickedMessage>().Subscribe(
      disposables, [this](const Run::CollectablePickedMessage& message) {
        // The cast gives null for other kinds of pickup, which therefore cost the boss nothing.
        if (const auto* ammo = dynamic_cast<const BossProjectileAmmo*>(message.Collectable.Get()))
          Hit(ammo->projectilePathDuration);
      });
  OnFinishReached([this] { ReportResult(LevelResultType::Success, false); });
  WatchTimeLimit(time);
  BossLifes.Set(internalBossLifes = totalBossLifes);
}

void BossLevelDescriptor::Hit(float flightSeconds) {
  constexpr float kShareOfFlight = 0.8f;
  // Ammunition picked up after the last life is ignored, so the count stays at zero and BossFell
  // runs once.
  if (internalBossLifes == 0) return;
  if (--internalBossLifes == 0) BossFell();
  // A flight of 2 seconds shows the loss after 1.6. The callback reads the count when it fires, so
  // after two quick hits on 3 lives the first callback may already show 1.
  Rx::Timer(flightSeconds * kShareOfFlight).Subscribe(disposables, [this] {
    BossLifes.Set(internalBossLifes);
    if (const auto audio = AudioManager::Instance()) audio->PlayFX(Constants::BossLifeClip);
  });
}

void BossLevelDescriptor::BossFell() {
  if (const auto engine = GameEngine::Instance(); engine && engine->lastSpawnedSegment) {
    engine->lastSpawnedSegment->FixLastSpawnedSegmentOnBossKill();
  }
  // Without a last segment, or with one whose sides are Auto, the choice falls to FinishSegments.
  const bool endsHigh = lastSegment && !EndsLow(*lastSegment) &&
                        lastSegment->segmentSidesParams != Constants::SegmentSidesConnection::Auto;
  finishSegments = endsHigh ? &FinishSegmentsHTL : &FinishSegments;
  // GetNextSegment looks at the intro before the finish, so intro segments still unused must be
  // skipped here.
  introSegmentIndex = IntroSegments.size();
}

}  // namespace Pelmar::Core::inline Levels
