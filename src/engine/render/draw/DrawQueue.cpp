/*
 * Splits added meshes into one item per part and files them as opaque, transparent or shadow
 * caster, dropping whatever neither the camera nor the sun's map touches. Visibility is tested on
 * the bent box and casting on the unbent one, so a mesh off screen can still enter `casters`. Sort
 * follows the last Add and leaves `casters` in the order they came.
 */
#include "engine/render/draw/DrawQueue.h"

#include <algorithm>

namespace Pelmar::Engine {
namespace {

bool IsFloor(const Material& material) {
  return material.shading == Shading::Ground || material.shading == Shading::Ice;
}

}  // namespace

// Members are initialised in the header's order: `view` and `shadows` have to stay declared ahead
// of the frustums built from them.
DrawQueue::DrawQueue(const View& cameraView, int shadowMapSize)
    : view(cameraView), shadows(view, shadowMapSize), seen(view.worldToClip), sunlit(shadows.worldToClip) {}

bool DrawQueue::Casts(const Bounds& box, const DrawOptions& options) const {
  return options.castShadows && shadows.radius > 0 && sunlit.Touches(box);
}

bool DrawQueue::Wants(const Bounds& box, const DrawOptions& options) const { return Shows(box) || Casts(box, options); }

void DrawQueue::Add(const Mesh& mesh, std::span<const Material> materials, const Mat4& matrix,
                    const DrawOptions& options) {
  const Bounds box = mesh.LocalBounds().Transformed(matrix);
  const bool shows = Shows(box);
  const bool casts = Casts(box, options);
  if (materials.empty() || !(shows || casts)) return;

  Item item{.mesh = &mesh, .matrix = matrix, .distance = glm::distance(box.Center(), view.position)};
  for (std::size_t part = 0; part < mesh.PartCount(); ++part) {
    const Material& material = materials[std::min(part, materials.size() - 1)];
    const bool solid = material.blending == Blending::Opaque;
    item.range = mesh.Part(part);
    item.material = &material;
    // Breaks ties in Sort, which isn't stable by itself, so that equal items keep the order they
    // were added in.
    item.arrival = opaque.size() + transparent.size();
    item.shadowed = options.receiveShadows && material.shading != Shading::Unlit && shadows.Reaches(box);
    // The floor's pixels are the dearest, so it comes after whatever hides them.
    item.order = solid ? material.shading == Shading::Ground : options.sortingOrder;
    if (shows) (solid ? opaque : transparent).push_back(item);
    if (casts && solid && !IsFloor(material)) casters.push_back(item);
  }
}

void DrawQueue::Sort() {
  // Near ones first, so that the depth test spares the pixels they hide.
  std::ranges::sort(opaque, {}, [](const Item& item) { return std::tuple(item.order, item.distance, item.arrival); });
  std::ranges::sort(transparent, {},
                    [](const Item& item) { return std::tuple(item.order, -item.distance, item.arrival); });
}

}  // namespace Pelmar::Engine
