/*
 * Hands out segment templates and keeps them at two levels: a plan is read once for each name,
 * while a template is made for each pair of name and first gate id, since the ids go into what it
 * builds. Get calls itself for the segments that have to follow.
 */
#include "scenes/run/track/SegmentLibrary.h"

#include "engine/assets/AssetError.h"
#include "game/run/segments/SegmentScript.h"
#include "scenes/run/track/SegmentBuilder.h"
#include "scenes/run/track/SegmentPlan.h"

namespace Pelmar::Scenes {

SegmentTemplatePtr SegmentLibrary::Get(const std::string& name, int firstGateId) {
  if (!plans.contains(name)) plans.emplace(name, std::make_shared<SegmentPlan>(SegmentPlan::Read(source, name)));
  const std::shared_ptr<const SegmentPlan> plan = plans.at(name);

  // The entry goes in empty before the followers are fetched, and so marks work in progress. If A
  // leads to B and B to A, the inner call finds an empty entry and throws instead of running for
  // ever.
  const auto [entry, isNew] = templates.try_emplace({name, firstGateId});
  if (!isNew) {
    if (!entry->second) throw AssetError("the segment " + name + " has to follow itself");
    return entry->second;
  }

  SegmentTemplate made{.name = name, .segmentSidesParams = plan->sides};
  made.build = [plan, firstGateId](GameObject& root) -> SegmentScript& {
    return BuildSegment(root, plan, firstGateId);
  };
  for (const Placement& prop : plan->placements) {
    if (prop.behaviour == "gate") ++made.gateCount;
    if (prop.behaviour == "finish") made.finishLine = prop.at.z;
    // Only a marshmallow that is certain to be there counts: not one left to chance, nor a spot
    // whose pool allows other pickups.
    if (prop.behaviour == "pickup" && prop.pool == MaskOf(Pickups::Marshmellow) && prop.chance >= 1) ++made.itemCount;
  }
  for (const std::string& follower : plan->next) made.ConsecutiveSegments.push_back(Get(follower));
  // `entry` is still valid, as a std::map keeps its iterators when the calls above insert more.
  return entry->second = std::make_shared<SegmentTemplate>(std::move(made));
}

std::vector<SegmentTemplatePtr> SegmentLibrary::Sequence(const std::vector<std::string>& names) {
  std::vector<SegmentTemplatePtr> track;
  int gates = 0;
  for (const std::string& name : names) {
    // After segments with 2 and 3 gates, the next one starts at 6.
    track.push_back(Get(name, gates + 1));
    gates += track.back()->gateCount;
  }
  return track;
}

}  // namespace Pelmar::Scenes
