#pragma once

#include <map>

#include "game/run/segments/SegmentTemplate.h"

namespace Pelmar {
namespace Engine {
class AssetSource;
}

namespace Scenes {

struct SegmentPlan;

/// The segments of one mountain, as templates. docs/segments.md describes their files.
/// Asking for one reads it and merges its meshes, so ask behind the loading screen. Templates outlive the library and
/// the source.
class SegmentLibrary {
 public:
  /// `mountain` is its common bundle, and must outlive the library.
  explicit SegmentLibrary(AssetSource& mountain) : source(mountain) {}

  /// Throws AssetError for an unknown name or a bad file. Its gates count from `firstGateId`.
  SegmentTemplatePtr Get(const std::string& name, int firstGateId = 1);
  /// A level's fixed track: the gates are numbered from 1 along the whole of it.
  std::vector<SegmentTemplatePtr> Sequence(const std::vector<std::string>& names);

 private:
  AssetSource& source;
  std::map<std::string, std::shared_ptr<const SegmentPlan>> plans;
  std::map<std::pair<std::string, int>, SegmentTemplatePtr> templates;
};

}  // namespace Scenes
}  // namespace Pelmar
