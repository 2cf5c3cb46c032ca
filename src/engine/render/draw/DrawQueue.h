#pragma once

#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/draw/DrawOptions.h"
#include "engine/render/draw/Frustum.h"
#include "engine/render/draw/ShadowVolume.h"

namespace Pelmar::Engine {

/// What one camera is to draw, culled and sorted. It only points at the meshes and materials.
class DrawQueue {
 public:
  struct Item {
    const Mesh* mesh = nullptr;
    Mesh::IndexRange range;
    const Material* material = nullptr;
    Mat4 matrix{1};
    bool shadowed = false;
    int order = 0;
    float distance = 0;
    std::size_t arrival = 0;
  };

  DrawQueue(const View& cameraView, int shadowMapSize);

  /// Whether something in this unbent box could show, or its shadow. Ask before building a costly mesh.
  bool Wants(const Bounds& box, const DrawOptions& options) const;
  /// The last material serves for parts that have none.
  void Add(const Mesh& mesh, std::span<const Material> materials, const Mat4& matrix, const DrawOptions& options);
  void Sort();

  const View view;
  const ShadowVolume shadows;
  std::vector<Item> casters;
  std::vector<Item> opaque;
  std::vector<Item> transparent;

 private:
  bool Shows(const Bounds& box) const { return seen.Touches(view.bend.Apply(box)); }
  bool Casts(const Bounds& box, const DrawOptions& options) const;

  Frustum seen;
  Frustum sunlit;
};

}  // namespace Pelmar::Engine
