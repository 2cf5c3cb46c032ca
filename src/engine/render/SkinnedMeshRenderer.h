#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace Pelmar::Engine {

/// Shows a mesh that follows bones, or has blend shapes, or both. Bones are found by name, so a mesh from another
/// model fits whatever skeleton has its bones.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  explicit SkinnedMeshRenderer(Ref<GameObject> skeletonRoot = nullptr) : skeleton(std::move(skeletonRoot)) {}

  /// Looks its bones up below the skeleton's root; where one is missing the mesh stays at rest on this object. The
  /// blend shapes' weights go back to 0.
  void SetMesh(MeshPtr shape) override;

  /// -1 if there is none; that index reads as 0 and can't be set.
  int BlendShapeIndex(std::string_view name) const { return GetMesh() ? GetMesh()->BlendShapeIndex(name) : -1; }
  /// 100 is the whole shape. Weights beyond it or below 0 carry on in a straight line.
  float BlendShapeWeight(int index) const { return HasBlendShape(index) ? weights[index] : 0; }
  void SetBlendShapeWeight(int index, float weight);

  /// The mesh as it stands now, in world space. Valid until the next call.
  const Mesh& Posed() const;
  void Submit(DrawQueue& queue) const override;

 private:
  bool HasBlendShape(int index) const { return index >= 0 && index < std::ssize(weights); }
  std::vector<Mat4> BoneMatrices() const;

  Ref<GameObject> skeleton;
  std::vector<Ref<GameObject>> bones;
  std::vector<float> weights;
  mutable Mesh posed;
};

}  // namespace Pelmar::Engine
