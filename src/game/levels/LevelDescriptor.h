#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "game/framework/utils/Extensions.h"
#include "game/levels/Level.h"
#include "game/levels/LevelResult.h"
#include "game/run/segments/SegmentTemplate.h"

namespace Pelmar::Core::inline Levels {

/// A level's kind: what counts, when a run ends and how well, and which segments follow each other.
class LevelDescriptor : public Component {
 public:
  virtual Map::LevelType LevelType() const = 0;
  /// Metres, milliseconds, items or gates.
  virtual const ReactiveProperty<int>& MainObjective() const = 0;
  /// 0 to 3, for the main objective as it stands.
  int GetStarsCount() const { return StarsFor(MainObjective().Value()); }
  /// 0 to 3, for a value of the main objective.
  virtual int StarsFor(int objective) const;
  /// What a run has won by the same rule as the backend's: nothing unless it succeeded.
  int StarsWon(const LevelResult& result) const;
  virtual std::string FormatScore(int score) const = 0;

  /// Arms the rules. The stream gives the run's one result; none if the player leaves from the pause menu.
  Stream<LevelResult> StartRun();
  /// Drops what the last run subscribed to.
  void Reset() { disposables.Clear(); }

  /// Before each track is built.
  virtual void PrepareInternalSegments() = 0;
  /// What to spawn before the first `GetNextSegment`.
  virtual SegmentTemplates ProcessIntroSegments(int /*maxSegmentsAlive*/) { return {}; }
  /// Null once the track has ended.
  virtual SegmentTemplatePtr GetNextSegment(float distance, const SegmentTemplatePtr& overrideSegment) = 0;
  /// Throws on the kinds that have no skip.
  virtual SegmentTemplatePtr GetAfterSkipSegment() = 0;

  virtual void PerformOverrides(int first, int second, int third);
  /// Takes the backend's thresholds and limits.
  virtual void PerformOverrides(const Map::Level& level);

  int Star1() const { return star1; }
  int Star2() const { return star2; }
  int Star3() const { return star3; }
  std::string Star1Formatted() const { return FormatScore(star1); }
  std::string Star2Formatted() const { return FormatScore(star2); }
  std::string Star3Formatted() const { return FormatScore(star3); }
  std::string MainObjectiveFormatted() const { return FormatScore(MainObjective().Value()); }
  std::string ToString() const { return LevelName + " (" + LevelShortcode + ")"; }

  std::string LevelName;
  std::string LevelShortcode;
  std::string CommonAssetBundleUrl;
  std::string LevelAssetBundleUrl;
  std::vector<SpritePtr> BackgroundParallaxImages;
  std::vector<CollectableTemplatePtr> Collectables;
  std::string MusicClipName;

 protected:
  virtual void InternalStartRun() = 0;
  virtual void LevelTerminated() {}
  virtual void BeforeReportResult() {}
  virtual void PlayerDeath();
  void OnDestroy() override { Reset(); }

  /// With the distance and the duration so far. Only a run's first report counts.
  void ReportResult(LevelResultType type, bool isDead);
  void ReportResult(const LevelResult& result);
  void OnFinishReached(Action action);
  /// Fails the run once it has lasted longer than `milliseconds`.
  void WatchTimeLimit(int milliseconds);
  /// For the kinds on which less is better.
  int StarsForTime(int time) const;
  static bool StartsLow(const SegmentTemplate& segment);
  static bool EndsLow(const SegmentTemplate& segment);

  /// Everything that a run subscribes to.
  Bag disposables;

 private:
  int star1 = 50;
  int star2 = 100;
  int star3 = 150;
  Subject<LevelResult> results;
  bool decided = false;
};

/// A kind that may have a time limit.
class IOptionalTimeTrialLevelDescriptor {
 public:
  /// Milliseconds.
  virtual OptionalInt Time() const = 0;

 protected:
  ~IOptionalTimeTrialLevelDescriptor() = default;
};

}  // namespace Pelmar::Core::inline Levels
