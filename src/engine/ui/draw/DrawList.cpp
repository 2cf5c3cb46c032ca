/*
 * Collects polygons as triangles in batches that share a state, so that few draw calls are needed.
 * Add clips the bounds and picks the batch through BatchFor. Clear keeps the old batches, whose
 * memory the next frame fills again.
 */
#include "engine/ui/draw/DrawList.h"

namespace Pelmar::Engine {
namespace {

constexpr std::size_t kBatchesSearched = 24;

}  // namespace

void DrawList::Add(const State& state, std::span<const Corner> corners, Vec4 premultiplied) {
  if (corners.size() < 3) return;
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) bounds = bounds.Including(corner.position);
  bounds = bounds.Intersection(state.clip);
  if (bounds.IsEmpty()) return;

  const glm::u8vec4 color(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f);
  std::vector<Vertex>& vertices = BatchFor(state, bounds).vertices;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // A fan round the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    vertices.insert(vertices.end(), {{corners[0], color}, {corners[i - 1], color}, {corners[i], color}});
  }
}

DrawList::Batch& DrawList::BatchFor(const State& state, const Rect& bounds) {
  for (std::size_t back = 1; back <= std::min(used, kBatchesSearched); ++back) {
    Batch& batch = batches[used - back];
    if (batch.state == state) {
      batch.bounds = batch.bounds.Including(bounds.min).Including(bounds.max);
      return batch;
    }
    // Going back past a batch that overlaps would draw the new polygon under it.
    if (!batch.bounds.Intersection(bounds).IsEmpty()) break;
  }
  // Growing the vector may move the batches, so a reference returned earlier holds only until the
  // next call.
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.state = state;
  batch.bounds = bounds;
  batch.vertices.clear();
  return batch;
}

}  // namespace Pelmar::Engine
