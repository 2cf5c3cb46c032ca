// The slope is cut into slices. Of the lines that reach a slice at about the same place and heading, the cheapest goes
// on.
#include "drive/rider/LinePlanner.h"

#include <limits>

namespace Pelmar::Drive {
namespace {

using namespace Engine;

// Metres of slope in one step. PlanSteering walks 28 slices of it to cover kPlanLength. Cross,
// Danger and the prize filter all assume this one length.
constexpr float kSlice = 2;
constexpr float kHalfTrack = 11.6f;
constexpr float kWidestHeading = 50;
constexpr float kPlaceStep = 0.45f;
constexpr float kHeadingStep = 6;
// 23.2 / 0.45 gives 51, plus one is 52 places. The extra one holds a line clamped right at the far
// edge. Headings likewise come to 16 + 1 = 17, so one slice has 884 cells.
constexpr int kPlaces = static_cast<int>(2 * kHalfTrack / kPlaceStep) + 1;
constexpr int kHeadings = static_cast<int>(2 * kWidestHeading / kHeadingStep) + 1;
// Straight comes first because a cell is replaced only by a strictly cheaper line, so on a tie
// between steerings of one line the straight one stays.
constexpr float kSteerings[] = {0, -0.35f, 0.35f, -0.9f, 0.9f};

constexpr float kRiderRadius = 0.4f;
constexpr float kIceTurnRate = 45;
constexpr float kGravity = 19.6f;
constexpr float kRampHeight = 1.3f;

// Costs are in metres of detour.
constexpr float kCrashCost = 1000;
constexpr float kBumpCost = 6;
constexpr float kCloseCost = 5;
constexpr float kComfort = 1.1f;
constexpr float kIceCost = 0.3f;
constexpr float kSteeringCost = 0.06f;
/// A line this far behind the best is given up.
constexpr float kHopeless = 45;

// Good to a thousandth up to the widest heading, and the search spends much of its time in them.
float Cos(float degrees) {
  // The cosine series up to its fourth power. At 50 degrees it gives 0.6434 where the cosine is
  // 0.6428, and beyond that it drifts off quickly, so headings must stay clamped.
  const float square = degrees * degrees * Math::kDegToRad * Math::kDegToRad;
  return 1 - square / 2 + square * square / 24;
}

float Tan(float degrees) {
  const float angle = degrees * Math::kDegToRad;
  return angle * (15 - angle * angle) / (15 - 6 * angle * angle);
}

// One way of riding so far, as it stands at the end of a slice. The infinite cost marks an empty
// cell: any real line beats it, and it never passes the filter that fills the next round.
struct Line {
  float cost = std::numeric_limits<float>::infinity();
  float x = 0;
  float heading = 0;
  float time = 0;
  float height = 0;
  float climb = 0;
  float firstSteering = 0;
};

/// What lies in one slice, and what crossing it costs.
class Slice {
 public:
  // Picks out once what matters to this slice, since Cross runs for up to 884 lines times 5
  // steerings. It keeps pointers into the view and references to both arguments, so neither may
  // change while the slice lives.
  Slice(const TrackView& track, const RiderState& state, float fromZ) : view(track), rider(state), z(fromZ) {
    const float soonest = (z - rider.place.y) / rider.speed;
    for (const Hazard& hazard : view.hazards) {
      // The soonest arrival is that of a straight ride. Weaving lines come later, at 50 degrees by
      // about half as much again, so a moving hazard gets half its own travel as slack.
      const float drift = std::abs(hazard.velocity.y) * soonest / 2;
      const float away = std::abs(hazard.place.centre.y + hazard.ShiftAfter(soonest).y - z - kSlice / 2);
      if (away < hazard.place.Extent().y + kSlice + kComfort + drift) {
        const bool moves = hazard.velocity != Vec2(0);
        // A still hazard can't cost anything beyond this reach, as the gap would exceed kComfort.
        // A moving one may come from anywhere, so its reach is wider than the track.
        hazards.push_back({&hazard, moves ? 4 * kHalfTrack : hazard.place.Extent().x + kRiderRadius + kComfort});
      }
    }
    for (const Footprint& sheet : view.ice) {
      if (std::abs(sheet.centre.y - z) < sheet.Extent().y + kRiderRadius) ice.push_back(sheet);
    }
    for (const Prize& prize : view.prizes) {
      // The range is half open, so a prize on the border of two slices counts once.
      if (prize.place.y >= z && prize.place.y < z + kSlice) prizes.push_back(&prize);
    }
  }

  // Rides one slice from a given line with one steering held, and returns the new line with its
  // cost added up. The first steering travels along in the copy.
  Line Cross(const Line& from, float steering) const {
    Line to = from;
    const bool onIce =
        std::ranges::any_of(ice, [&](const Footprint& sheet) { return sheet.DistanceTo({from.x, z}) < kRiderRadius; });
    const float seconds = kSlice / (rider.speed * Cos(from.heading));
    // There is no turning in the air, so a line that leaves a ramp keeps its heading until it
    // lands.
    const float turn = from.height > 0 ? 0 : steering * (onIce ? kIceTurnRate : rider.turnRate) * seconds;
    to.heading = std::clamp(from.heading + turn, -kWidestHeading, kWidestHeading);
    const float across = kSlice * Tan((from.heading + to.heading) / 2);
    to.x = std::clamp(from.x + across, view.middle - kHalfTrack, view.middle + kHalfTrack);
    to.time += seconds;
    // The way ridden less the way gained. At 50 degrees a slice takes about 3.1 m of riding, so it
    // costs 1.1.
    to.cost += seconds * rider.speed - kSlice + kSteeringCost * std::abs(steering) + (onIce ? kIceCost : 0);
    // The clamp above holds the line on the track, and each metre it cut off is charged as a bump.
    to.cost += kBumpCost * std::abs(from.x + across - to.x);
    // Must come before Danger, which needs the height at the end of the slice. The middle is then
    // judged with the lower of both heights, so a jump counts as cleared there only if both ends
    // clear it.
    Fly(to, seconds);
    to.cost += Danger({(from.x + to.x) / 2, z + kSlice / 2}, to.time - seconds / 2, std::min(from.height, to.height));
    to.cost += Danger({to.x, z + kSlice}, to.time, to.height);
    for (const Prize* prize : prizes) {
      const float miss = std::abs(Math::Lerp(from.x, to.x, (prize->place.y - z) / kSlice) - prize->place.x);
      // A hit in the middle earns the full worth, one at the full reach still 80 percent of it.
      // This may push a line's cost below zero.
      if (miss < prize->reach + kRiderRadius / 2) to.cost -= prize->worth * (1 - 0.2f * miss / prize->reach);
    }
    return to;
  }

 private:
  // Moves the height by gravity, then lets a ramp override it. A line that comes down to 0 counts
  // as riding again, whatever climb is left over.
  void Fly(Line& line, float seconds) const {
    if (line.height > 0) {
      line.height = std::max(0.f, line.height + (line.climb - kGravity * seconds / 2) * seconds);
      line.climb -= kGravity * seconds;
    }
    for (const Footprint& ramp : view.ramps) {
      const float lip = ramp.centre.y + ramp.half.y;
      if (z > lip || z + kSlice < ramp.centre.y - ramp.half.y) continue;
      const float beyondEdge = std::abs(line.x - ramp.centre.x) - ramp.half.x;
      // Riding within 0.8 m of a ramp's side edge, on it or beside it, costs a bump.
      if (std::abs(beyondEdge) < 2 * kRiderRadius) line.cost += kBumpCost;
      if (beyondEdge > 0 || z + kSlice < lip) continue;
      line.height = kRampHeight;
      // The speed times the slope of the ramp: at 17 m/s a ramp 6 m long gives 17 * 1.3 / 6, about
      // 3.7 m/s upwards.
      line.climb = rider.speed * kRampHeight / (2 * ramp.half.y);
    }
  }

  float Danger(Vec2 point, float time, float height) const {
    float cost = 0;
    for (const auto& [hazard, reach] : hazards) {
      if (height > hazard->top || std::abs(point.x - hazard->place.centre.x) > reach) continue;
      const bool moves = hazard->velocity != Vec2(0);
      // Shifting the point back by the hazard's movement is the same as moving the hazard forward,
      // and leaves the shared footprint untouched.
      const float gap = hazard->place.DistanceTo(moves ? point - hazard->ShiftAfter(time) : point) - kRiderRadius;
      // The further ahead, the less sure a moving thing's place is: the margin is 1.4 m at once
      // and 3.6 m after two seconds.
      const float comfort = moves ? kComfort * (1.3f + time) : kComfort;
      if (gap >= comfort) continue;
      const float closeness = 1 - gap / comfort;
      // Grows from 0 at the rim of the margin to kCloseCost at a touch. Hazards that aren't deadly
      // may be grazed for free.
      if (hazard->deadly) cost += kCloseCost * closeness * closeness;
      // A crash that is far off may yet come to nothing.
      if (gap < 0) cost += hazard->deadly ? kCrashCost / (1 + time) : kBumpCost;
    }
    return cost;
  }

  const TrackView& view;
  const RiderState& rider;
  float z;
  /// Each with how far to its sides it can matter.
  std::vector<std::pair<const Hazard*, float>> hazards;
  std::vector<Footprint> ice;
  std::vector<const Prize*> prizes;
};

}  // namespace

float PlanSteering(const TrackView& view, const RiderState& rider) {
  std::vector<Line> lines{
      {0, rider.place.x, std::clamp(rider.heading, -kWidestHeading, kWidestHeading), 0, rider.height, rider.climb}};
  std::vector<Line> cells;
  for (float ahead = 0; ahead < kPlanLength; ahead += kSlice) {
    const Slice slice(view, rider, rider.place.y + ahead);
    // Every cell is emptied for each slice, as lines are only comparable at the same distance.
    cells.assign(std::size_t{kPlaces} * kHeadings, {});
    for (const Line& line : lines) {
      for (const float steering : kSteerings) {
        Line next = slice.Cross(line, steering);
        // Only the first slice sets it. Later slices inherit it, and that is how the answer
        // survives to the end.
        if (ahead == 0) next.firstSteering = steering;
        const int place = static_cast<int>((next.x - view.middle + kHalfTrack) / kPlaceStep);
        // Both indices stay in range because Cross clamps place and heading. The cell keeps the
        // line's exact values, not those of its middle, so no rounding builds up.
        Line& cell = cells[place * kHeadings + static_cast<int>((next.heading + kWidestHeading) / kHeadingStep)];
        if (next.cost < cell.cost) cell = next;
      }
    }
    const float cheapest = std::ranges::min(cells, {}, &Line::cost).cost;
    lines.clear();
    // The cheapest line always passes, so there is something to go on from even when every line
    // crashes.
    std::ranges::copy_if(cells, std::back_inserter(lines),
                         [&](const Line& line) { return line.cost < cheapest + kHopeless; });
  }
  return std::ranges::min(lines, {}, &Line::cost).firstSteering;
}

}  // namespace Pelmar::Drive
