/*
 * Plans one job for each mountain and each level, and checks a level's track before its JSON is
 * passed on. CheckLevel chooses a check by the level's kind, and each check runs rows of segment
 * names through Measure. Measure throws where two neighbours don't meet and adds up what the row
 * holds, and the checks compare these sums with what the level claims. Segments come through a
 * callback, so the checks themselves know no folders.
 */
#include "bake/levels/LevelStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/segments/SegmentStep.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

using SegmentReader = std::function<Json(const std::string&)>;

constexpr double kFirstCentre = 20;
constexpr double kSegmentLength = 60;
constexpr int kMarshmallowPool = 4;
constexpr std::size_t kRunOut = 2;
constexpr std::size_t kMostTiers = 8;

/// What a row of segments adds up to.
struct Stretch {
  bool startsHigh = false;
  bool endsHigh = false;
  int gates = 0;
  int items = 0;
  int ammunition = 0;
  // Where the first finish prop lies, rounded; empty if the row has none. Until it is set,
  // afterFinish stays at 0.
  std::optional<int> finishLine;
  std::size_t afterFinish = 0;
};

// Carries the height at which the last segment ended and compares it with the start of the next.
// "high" starts and ends high, "fall" only starts high, "rise" only ends high, and anything else
// is low at both ends.
Stretch Measure(const Json& names, const std::string& key, const SegmentReader& readSegment) {
  if (names.Items().empty()) throw Error(key + " must list some segments");
  Stretch stretch;
  for (std::size_t slot = 0; slot < names.Items().size(); ++slot) {
    const Json segment = readSegment(names.At(slot).AsString().value_or(""));
    const std::string sides = segment["sides"].AsString().value_or("");
    const bool startsHigh = sides == "high" || sides == "fall";
    // Nothing comes before the first segment, so its start is compared with itself and passes.
    if (slot == 0) stretch.startsHigh = stretch.endsHigh = startsHigh;
    if (startsHigh != stretch.endsHigh)
      throw Error(key + ": the sides of " + names.At(slot).Dump() + " don't meet those before");
    stretch.endsHigh = sides == "high" || sides == "rise";
    // This comes before the props are read, so the segment that holds the finish line isn't
    // counted: a finish in slot 5 of 8 slots, counted from 0, has 2 after it.
    if (stretch.finishLine) ++stretch.afterFinish;
    for (const Json& prop : segment["place"].Items()) {
      const std::string behaviour = prop["behaviour"].AsString().value_or("");
      stretch.gates += behaviour == "gate";
      stretch.ammunition += behaviour == "ammo";
      // Only certain items count: a missing chance is taken as 1, while a prop with a chance of
      // 0.5 is left out.
      stretch.items += prop["pool"].AsInt() == kMarshmallowPool && prop["chance"].AsDouble().value_or(1) >= 1;
      if (behaviour != "finish" || stretch.finishLine) continue;
      // A finish prop 10 into slot 3 lies at 20 + 60 * 3 + 10 = 210.
      stretch.finishLine = std::lround(kFirstCentre + kSegmentLength * slot + prop["at"].At(2).AsDouble().value_or(0));
    }
  }
  return stretch;
}

// The text is put together even if the check holds, so building it must work in both cases.
void Require(bool holds, const std::string& otherwise) {
  if (!holds) throw Error(otherwise);
}

void RequireNumber(const Json& level, const std::string& key, int onTrack) {
  Require(level[key].AsInt() == onTrack,
          key + " is " + level[key].Dump() + ", but the track's is " + std::to_string(onTrack));
}

Stretch MeasureFinish(const Json& level, const std::string& key, const SegmentReader& readSegment) {
  const Stretch stretch = Measure(level[key], key, readSegment);
  Require(stretch.finishLine && stretch.afterFinish >= kRunOut, key + " needs a finish line and two segments after it");
  return stretch;
}

// The length is checked for each kind that gets here, the targets for just two of them; a kind
// that isn't known passes with the length alone.
void CheckSequence(const Json& level, const std::string& kind, const SegmentReader& readSegment) {
  const Stretch track = MeasureFinish(level, "segments", readSegment);
  // MeasureFinish has thrown if there is no finish line, so there is one to read.
  RequireNumber(level, "length", *track.finishLine);
  if (kind == "Checkpoints") RequireNumber(level, "targets", track.gates);
  if (kind != "CollectItems") return;
  RequireNumber(level, "targets", track.items);
  const Json::Array& pickups = level["pickups"].Items();
  Require(std::ranges::count(pickups, Json("Marshmellow")) == 1, "pickups must list Marshmellow");
}

void CheckBoss(const Json& level, const SegmentReader& readSegment) {
  const Stretch intro = Measure(level["intro"], "intro", readSegment);
  const Stretch loop = Measure(level["loop"], "loop", readSegment);
  // The loop has to fit behind the intro and also behind itself, so all three joints need one
  // height.
  Require(intro.endsHigh == loop.startsHigh && loop.endsHigh == loop.startsHigh,
          "the loop must end as it and the intro do");
  Require(loop.ammunition > 0, "the loop has no ammunition");
  Require(!MeasureFinish(level, "finish", readSegment).startsHigh, "finish must start low");
  // Measures each segment alone, as the boss fight's track may be high within a loop that starts
  // and ends low: "rise", "fall" does so, and then finishHigh is required too.
  const bool everHigh = std::ranges::any_of(level["loop"].Items(), [&](const Json& name) {
    return Measure(Json::Array{name}, "loop", readSegment).endsHigh;
  });
  if (everHigh) Require(MeasureFinish(level, "finishHigh", readSegment).startsHigh, "finishHigh must start high");
}

void CheckEndless(const Json& level, const SegmentReader& readSegment) {
  const Json::Array& tiers = level["tiers"].Items();
  Require(!tiers.empty() && tiers.size() <= kMostTiers, "tiers must list one to eight");
  // A draw falls back on the tiers below, so what they offer adds up.
  bool entered[2] = {}, left[2] = {};
  left[Measure(level["intro"], "intro", readSegment).endsHigh] = true;
  double before = -1;
  for (const Json& tier : tiers) {
    // A missing "from" counts as -1 and is refused in any tier, because `before` is never less
    // than that.
    const double from = tier["from"].AsDouble().value_or(-1);
    Require(from > before, "each tier needs a greater \"from\" than the one before");
    before = from;
    for (const Json& name : tier["segments"].Items()) {
      const Stretch one = Measure(Json::Array{name}, "tiers", readSegment);
      entered[one.startsHigh] = left[one.endsHigh] = true;
    }
    // Fails if a segment can end at a height where none can start. After an intro that ends low, a
    // first tier with nothing but "rise" segments leaves the track high with no way on.
    Require(entered[0] >= left[0] && entered[1] >= left[1],
            "from " + tier["from"].Dump() + " on, the track can run out");
  }
}

std::vector<Job> Plan(const fs::path& content) {
  std::vector<Job> jobs;
  for (const fs::path& file : FindSources(content / "mountains", ".json")) {
    const std::string target = "bundles/LEVEL_" + file.stem().string() + "_COMMON_DLC/mountain.json";
    jobs.push_back({{file}, target, [=] { return Outputs{{target, ReadSourceJson(file).Dump()}}; }});
  }
  const std::vector<fs::path> segments = FindSources(content / "segments", ".json");
  for (const fs::path& file : FindSources(content / "levels", ".json")) {
    const std::string code = file.stem();
    // The mountain stands between the first two underscores: "LEVEL_Frost_07" gives 6 and then
    // "Frost". Without an underscore, npos + 1 wraps to 0 and the whole name is taken.
    const std::size_t start = code.find('_') + 1;
    const std::string mountain = code.substr(start, code.find('_', start) - start);
    // The job runs after Plan has returned, so it copies what it needs. The inner lambda may hold
    // references, since CheckLevel is done with it when it returns.
    Job job{{file}, code, [=] {
              const Json level = ReadSourceJson(file);
              CheckLevel(level, [&](const std::string& name) { return ReadSegment(content, mountain, name); });
              return Outputs{{fmt::format("bundles/{0}/{0}.json", code), level.Dump()}};
            }};
    // Which segments a level names is known only once it is read, so each level depends on all of
    // them. They go behind the level's own file, which has to stay first for errors to name it.
    job.inputs.insert(job.inputs.end(), segments.begin(), segments.end());
    jobs.push_back(std::move(job));
  }
  return jobs;
}

}  // namespace

void CheckLevel(const Json& level, const SegmentReader& readSegment) {
  for (const Json& pickup : level["pickups"].Items()) {
    Require(pickup == "Coin" || pickup == "CakeQuarter" || pickup == "Marshmellow",
            "no pickup is called " + pickup.Dump());
  }
  const std::string kind = level["kind"].AsString().value_or("");
  if (kind == "Boss") return CheckBoss(level, readSegment);
  if (kind == "Endless") return CheckEndless(level, readSegment);
  CheckSequence(level, kind, readSegment);
}

Step LevelStep() { return {.name = "levels", .version = 1, .plan = Plan}; }

}  // namespace Pelmar::Bake
