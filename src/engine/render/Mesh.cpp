/*
 * Builds and edits triangle lists in memory and copies them to the GPU when they are bound. Edits
 * that alter the shape end in Changed, which drops the cached bounds, marks the GPU's copy as
 * stale and takes a new revision. LocalBounds and Bind do the work again only when next asked, so
 * code that writes to the public arrays must call Changed itself.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace Pelmar::Engine {
namespace {

void DescribeAttribute(GLuint location, int floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // GL takes an offset into the bound buffer as a pointer.
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// Normals that cancel out, or come from triangles without area, have no length; dividing by it
// would give NaN.
Vec3 UnitOrUp(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Vec3(0, 1, 0);
}

}  // namespace

// The members not listed take their defaults, so a copy starts stale, without bounds and with a
// revision of its own.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices),
      indices(other.indices),
      partStarts(other.partStarts),
      skin(other.skin),
      bones(other.bones),
      blendShapes(other.blendShapes) {}

void Mesh::Changed() {
  bounds.reset();
  stale = true;
  revision = NextRevision();
}

std::uint64_t Mesh::NextRevision() {
  // Models may be read on other threads.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  partStarts.clear();
  Changed();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Split along the diagonal from a to c. After 8 vertices this adds 8, 9, 10 and 8, 10, 11.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  Changed();
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint, std::optional<IndexRange> only) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals upright on unevenly scaled surfaces: doubling x turns (1,
  // 1, 0) into (0.5, 1, 0) before it is made unit length.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  // All vertices come along even for a range, so that indices need only `first` added. `other`
  // must be a different mesh, as the list here grows during the loop.
  for (Vertex vertex : other.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    vertex.normal = UnitOrUp(normalMatrix * vertex.normal);
    vertex.color = vertex.color * tint;
    vertices.push_back(vertex);
  }
  // Mirroring reverses the winding, so the last two corners swap to stay clockwise: 0, 1, 2 goes
  // in as 0, 2, 1.
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  const IndexRange range = only.value_or(IndexRange{0, other.indices.size()});
  for (std::size_t at = range.first; at + 2 < range.first + range.count; at += 3) {
    const std::uint32_t* corner = &other.indices[at];
    indices.insert(indices.end(),
                   {first + corner[0], first + corner[mirrored ? 2 : 1], first + corner[mirrored ? 1 : 2]});
  }
  Changed();
}

// Once each index has a vertex to itself, SmoothNormals finds one triangle at each and so yields
// flat normals. A quad's 4 vertices become 6.
void Mesh::MakeFaceted() {
  std::vector<Vertex> own;
  own.reserve(indices.size());
  for (std::uint32_t& index : indices) {
    own.push_back(vertices[index]);
    index = static_cast<std::uint32_t>(own.size() - 1);
  }
  vertices = std::move(own);
  SmoothNormals();
}

void Mesh::SmoothNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
  for (std::size_t at = 0; at + 2 < indices.size(); at += 3) {
    Vertex& a = vertices[indices[at]];
    Vertex& b = vertices[indices[at + 1]];
    Vertex& c = vertices[indices[at + 2]];
    // Its length is twice the triangle's area, so larger triangles count for more in the sum.
    const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) vertex.normal = UnitOrUp(vertex.normal);
  Changed();
}

void Mesh::Compact() {
  vertices.shrink_to_fit();
  indices.shrink_to_fit();
  partStarts.shrink_to_fit();
  skin.shrink_to_fit();
  for (BlendShape& shape : blendShapes) shape.offsets.shrink_to_fit();
}

const Bounds& Mesh::LocalBounds() const {
  if (!bounds) {
    bounds.emplace();
    for (const Vertex& vertex : vertices) bounds->Include(vertex.position);
  }
  return *bounds;
}

int Mesh::BlendShapeIndex(std::string_view name) const {
  const auto found = std::ranges::find(blendShapes, name, &BlendShape::name);
  return found == blendShapes.end() ? -1 : static_cast<int>(found - blendShapes.begin());
}

// With starts 6 and 12 and 18 indices, part 1 is 6 indices from 6, and part 2 runs from 12 to the
// end.
Mesh::IndexRange Mesh::Part(std::size_t part) const {
  const std::size_t first = part == 0 ? 0 : partStarts[part - 1];
  const std::size_t end = part < partStarts.size() ? partStarts[part] : indices.size();
  return {first, end - first};
}

void Mesh::Bind() const {
  // Asked before Name() is used, since the first bind has more to set up.
  const bool existed = vertexArray.Exists();
  glBindVertexArray(vertexArray.Name());
  if (existed && !stale) return;

  // A mesh that is sent again is expected to keep changing, and the hint tells the driver so.
  const GLenum usage = existed ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), usage);
  // The vertex array remembers this binding, so it must be bound already.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), usage);
  stale = false;
  // The attributes refer to the buffer, not to its contents, so new data leaves them valid.
  if (existed) return;

  DescribeAttribute(0, 3, offsetof(Vertex, position));
  DescribeAttribute(1, 3, offsetof(Vertex, normal));
  DescribeAttribute(2, 2, offsetof(Vertex, uv));
  DescribeAttribute(3, 4, offsetof(Vertex, color));
  // Two floats: `glow` is read along with `gloss` and must stay right behind it in Vertex.
  DescribeAttribute(4, 2, offsetof(Vertex, gloss));
}

}  // namespace Pelmar::Engine
