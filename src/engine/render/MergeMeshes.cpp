/*
 * Bakes many small opaque renderers into a few meshes in the root's space. Visit walks the tree
 * and passes plain renderers to Take, which appends each part to the batch of its Look and
 * destroys the renderer. AddRenderers then makes one object for each batch, and it runs after the
 * walk, so the new renderers are not gathered themselves.
 */
#include "engine/render/MergeMeshes.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/MeshRenderer.h"
#include "engine/render/animation/Animator.h"

namespace Pelmar::Engine {
namespace {

/// Along z. One mesh for a whole segment could never be culled.
constexpr float kStretch = 20;

// Parts share a mesh only if all of this is equal.
struct Look {
  Material material;
  DrawOptions options;
  int layer = 0;
  int stretch = 0;

  bool operator==(const Look& other) const = default;
};

class Merger {
 public:
  explicit Merger(const std::function<bool(const GameObject&)>& filter) : keepApart(filter) {}

  void Visit(GameObject& object, const Mat4& toRoot) {
    for (const auto& component : object.Components()) {
      const Component& candidate = *component;
      // An exact match: a class derived from MeshRenderer is left alone.
      if (typeid(candidate) == typeid(MeshRenderer)) Take(static_cast<MeshRenderer&>(*component), toRoot);
    }
    for (const auto& child : object.Children()) {
      // These tests are for children only; the root is visited whatever its state.
      if (!child->ActiveSelf() || child->Get<Animator>() || (keepApart && keepApart(*child))) continue;
      Visit(*child, toRoot * Math::Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
    }
  }

  void AddRenderers(GameObject& parent) const {
    for (const auto& [look, mesh] : batches) {
      mesh->Compact();
      GameObject& object = parent.AddChild("Batch");
      object.layer = look.layer;
      // Assigns only the DrawOptions base, so the mesh and material just given stay.
      static_cast<DrawOptions&>(object.Add<MeshRenderer>(mesh, look.material)) = look.options;
    }
  }

 private:
  void Take(MeshRenderer& renderer, const Mat4& toRoot) {
    const auto isOpaque = [](const Material& material) { return material.blending == Blending::Opaque; };
    const MeshPtr mesh = renderer.GetMesh();
    if (!renderer.Enabled() || !mesh || mesh->PartCount() != renderer.materials.size()) return;
    // One blended material keeps the whole renderer out, its opaque parts included.
    if (!std::ranges::all_of(renderer.materials, isOpaque)) return;

    // The centre decides for the whole mesh, which is not split: at z = 47 it is 2.35, so stretch
    // 2, which takes in centres from about 30 to 50.
    const int stretch = static_cast<int>(std::round(mesh->LocalBounds().Transformed(toRoot).Center().z / kStretch));
    for (std::size_t part = 0; part < mesh->PartCount(); ++part) {
      Look look{renderer.materials[part], renderer, renderer.Object().layer, stretch};
      // The colour moves into the vertices, so parts that differ only in colour share a batch.
      // This must come before the lookup, which compares materials.
      const Color tint = std::exchange(look.material.color, Color::White());
      MeshFor(look).Append(*mesh, toRoot, tint, mesh->Part(part));
    }
    renderer.SetMesh(nullptr);
    Destroy(renderer);
  }

  Mesh& MeshFor(const Look& look) {
    // The meshes live on the heap, so the reference returned holds even when the list of batches
    // grows.
    const auto found = std::ranges::find(batches, look, &std::pair<Look, MeshPtr>::first);
    return found != batches.end() ? *found->second : *batches.emplace_back(look, std::make_shared<Mesh>()).second;
  }

  const std::function<bool(const GameObject&)>& keepApart;
  std::vector<std::pair<Look, MeshPtr>> batches;
};

}  // namespace

GameObject& MergeMeshes(GameObject& root, const std::function<bool(const GameObject&)>& keepApart) {
  Merger merger(keepApart);
  merger.Visit(root, Mat4(1));
  GameObject& merged = root.AddChild("Merged");
  merger.AddRenderers(merged);
  return merged;
}

}  // namespace Pelmar::Engine
