#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/gl/GpuObject.h"

namespace Pelmar::Engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  /// (0, 0) is the texture's top left.
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
  /// The share of the material's gloss.
  float gloss = 1;
  /// 1 shows the colour as it is, whatever the light.
  float glow = 0;
};

/// How a vertex follows up to four of its mesh's bones. The weights add up to 1.
struct BoneWeights {
  std::array<std::uint16_t, 4> bones{};
  Vec4 weights{0};
};

struct Bone {
  std::string name;
  /// From the mesh's space to the bone's, at rest.
  Mat4 inverseBind{1};
};

struct BlendShape {
  static constexpr float kFullWeight = 100;

  struct Offset {
    std::uint32_t vertex = 0;
    Vec3 position{0};
    Vec3 normal{0};
  };

  std::string name;
  /// At full weight, for the vertices that move.
  std::vector<Offset> offsets;
};

/// Triangles, clockwise when seen from the front: cross(b - a, c - a) points outwards. Sent to the GPU when first
/// drawn; call Changed after editing a mesh that is in use.
class Mesh {
 public:
  struct IndexRange {
    std::size_t first = 0;
    std::size_t count = 0;
  };

  Mesh() = default;
  /// Copies the shape, not the GPU's buffers.
  Mesh(const Mesh& other);
  Mesh& operator=(const Mesh& other) = delete;

  void Changed();
  void Clear();
  /// The corners go clockwise.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// Adds the triangles of another mesh, or some of them, moved and tinted, without its bones and blend shapes.
  void Append(const Mesh& other, const Mat4& matrix = Mat4(1), Color tint = {1, 1, 1, 1},
              std::optional<IndexRange> only = {});
  /// Gives each triangle vertices of its own and its plane's normal.
  void MakeFaceted();
  /// Sets each normal to the average of the triangles that share the vertex.
  void SmoothNormals();
  /// Gives back the spare room that growing the arrays left behind, once the mesh is built.
  void Compact();

  /// Different after every Changed(), and from that of every other mesh: the same revision draws the same.
  std::uint64_t Revision() const { return revision; }
  const Bounds& LocalBounds() const;
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  /// -1 if there is none.
  int BlendShapeIndex(std::string_view name) const;

  /// A part is a run of triangles with a material of its own.
  std::size_t PartCount() const { return partStarts.size() + 1; }
  IndexRange Part(std::size_t part) const;

  /// For drawing code: brings the GPU's copy up to date and binds it.
  void Bind() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  /// Where in `indices` each part after the first begins.
  std::vector<std::size_t> partStarts;
  /// Empty, or one for each vertex.
  std::vector<BoneWeights> skin;
  std::vector<Bone> bones;
  std::vector<BlendShape> blendShapes;

 private:
  static std::uint64_t NextRevision();

  mutable std::optional<Bounds> bounds;
  mutable bool stale = true;
  std::uint64_t revision = NextRevision();
  mutable Gl::GpuObject vertexArray{Gl::GpuObject::Kind::VertexArray};
  mutable Gl::GpuObject vertexBuffer{Gl::GpuObject::Kind::Buffer};
  mutable Gl::GpuObject indexBuffer{Gl::GpuObject::Kind::Buffer};
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Pelmar::Engine
