#pragma once

#include <memory>
#include <typeindex>

#include "game/framework/Constants.h"
#include "game/framework/Game.h"

namespace Pelmar {

class Collectable;
class SegmentScript;

/// One kind of pickup that a level can put on its segments' spots.
struct CollectableTemplate {
  /// Spots tell pickups apart by it: see `Pickups`.
  std::string name;
  /// The class that `build` adds, to compare with `typeid(pickup)`.
  std::type_index type;
  Template<Collectable> build;
};
using CollectableTemplatePtr = std::shared_ptr<const CollectableTemplate>;

struct SegmentTemplate;
using SegmentTemplatePtr = std::shared_ptr<const SegmentTemplate>;
using SegmentTemplates = std::vector<SegmentTemplatePtr>;

/// A piece of track, 60 long with its origin at its centre, and what a level can know of it without making one.
struct SegmentTemplate {
  std::string name;
  Constants::SegmentSidesConnection segmentSidesParams = Constants::SegmentSidesConnection::Low;
  /// Segments that must follow this one.
  std::vector<SegmentTemplatePtr> ConsecutiveSegments;
  /// Put the root in its place inside the same `Instantiate`: bodies take their pose when they wake.
  Template<SegmentScript> build;

  int gateCount = 0;
  /// Spots that hold a marshmallow for certain, if the level has those.
  int itemCount = 0;
  /// The z of its finish line.
  std::optional<float> finishLine;
};

}  // namespace Pelmar
