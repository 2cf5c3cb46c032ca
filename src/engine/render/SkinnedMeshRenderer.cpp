/*
 * Poses a mesh on the CPU: blend shapes shift the resting vertices, then mixed bone matrices carry
 * them into world space. SetMesh prepares the bones, weights and indices that posing relies on,
 * and Submit poses only if the queue wants the bounds.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/draw/DrawQueue.h"

namespace Pelmar::Engine {
namespace {

/// Room for the blend shapes, as a share of the mesh's size.
constexpr float kBlendMargin = 0.25f;

Mat4 Mixed(const BoneWeights& vertex, const std::vector<Mat4>& matrices) {
  Mat4 mixed = matrices[vertex.bones[0]];
  if (vertex.weights[0] == 1) return mixed;
  // The weights are not normalised, so they must add up to 1: a sum of 0.5 would pull the vertex
  // half way to the world's origin.
  mixed *= vertex.weights[0];
  for (int i = 1; i < 4; ++i) {
    if (vertex.weights[i] != 0) mixed += matrices[vertex.bones[i]] * vertex.weights[i];
  }
  return mixed;
}

}  // namespace

void SkinnedMeshRenderer::SetMesh(MeshPtr shape) {
  bones.clear();
  weights.clear();
  posed.Clear();
  if (shape) {
    const GameObject& root = skeleton ? *skeleton : Object();
    // A bone that isn't found still takes its place, since the skin's indices and inverseBind go
    // by position in this list.
    for (const Bone& bone : shape->bones) bones.emplace_back(root.FindDeep(bone.name));
    weights.resize(shape->blendShapes.size());
    posed.indices = shape->indices;
    posed.partStarts = shape->partStarts;
  }
  // Comes last, as shape is moved from here.
  MeshRenderer::SetMesh(std::move(shape));
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (HasBlendShape(index)) weights[index] = weight;
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
  // There is at least one matrix, so that a mesh without bones can use matrices[0].
  std::vector<Mat4> matrices(std::max<std::size_t>(bones.size(), 1), Object().Matrix());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i]) matrices[i] = bones[i]->Matrix() * GetMesh()->bones[i].inverseBind;
  }
  return matrices;
}

// On the CPU: once for the shadow and the picture alike, and with no shaders of its own to compile.
const Mesh& SkinnedMeshRenderer::Posed() const {
  if (!GetMesh()) return posed;
  const Mesh& rest = *GetMesh();
  // Starts from rest on each call, or the offsets would add up from frame to frame.
  posed.vertices = rest.vertices;
  for (std::size_t shape = 0; shape < weights.size(); ++shape) {
    if (weights[shape] == 0) continue;
    const float share = weights[shape] / BlendShape::kFullWeight;
    for (const BlendShape::Offset& offset : rest.blendShapes[shape].offsets) {
      posed.vertices[offset.vertex].position += offset.position * share;
      posed.vertices[offset.vertex].normal += offset.normal * share;
    }
  }

  const std::vector<Mat4> matrices = BoneMatrices();
  for (std::size_t i = 0; i < posed.vertices.size(); ++i) {
    const Mat4 matrix = rest.skin.empty() ? matrices[0] : Mixed(rest.skin[i], matrices);
    Vertex& vertex = posed.vertices[i];
    vertex.position = matrix * Vec4(vertex.position, 1);
    // With w = 0 the matrix's translation leaves the normal alone.
    vertex.normal = matrix * Vec4(vertex.normal, 0);
  }
  posed.Changed();
  return posed;
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) const {
  if (!GetMesh() || GetMesh()->vertices.empty()) return;
  const Bounds& rest = GetMesh()->LocalBounds();
  const Vec3 margin = rest.Size() * kBlendMargin;
  Bounds reach;
  // A vertex lies among the places its bones would each carry it to, so the resting box moved by
  // every matrix gives bounds without posing anything. A mesh 2 wide gets a margin of 0.5 on each
  // side.
  for (const Mat4& matrix : BoneMatrices()) {
    const Bounds moved = Bounds{rest.min - margin, rest.max + margin}.Transformed(matrix);
    reach.Include(moved.min);
    reach.Include(moved.max);
  }
  // The posed vertices are already in world space, hence the identity matrix.
  if (queue.Wants(reach, *this)) queue.Add(Posed(), materials, Mat4(1), *this);
}

}  // namespace Pelmar::Engine
