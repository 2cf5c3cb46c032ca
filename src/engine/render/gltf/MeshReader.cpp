/*
 * Builds one Mesh from all primitives of a glTF mesh, along with the node's materials and blend
 * shape weights. ReadMesh() reads the bones, then takes each primitive through ReadTriangles(),
 * BeginPart(), AddWeights() and AddOffsets() before appending it. Those steps use the sizes that
 * the mesh had before the primitive, so the order matters. Positions, normals, offsets and bind
 * matrices are all mirrored in x, and must stay so together.
 */
#include "engine/render/gltf/MeshReader.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <numeric>

namespace Pelmar::Engine::Gltf {
namespace {

using Attributes = std::map<std::string, int>;

// Gives one value per vertex, `count` being the number of positions. A missing attribute is filled
// with the fallback; one of another length is refused, as callers index all arrays alike.
std::vector<Vec4> ReadAttribute(const tinygltf::Model& file, const Attributes& attributes, const char* name,
                                std::size_t count, Vec4 fallback) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return std::vector(count, fallback);
  std::vector<Vec4> values = ReadVectors(file, found->second);
  if (values.size() != count) throw std::runtime_error("a mesh's arrays differ in length");
  return values;
}

// Indices arrive as floats. NaN would pass both comparisons, but ReadNumbers() has already refused
// it.
std::uint32_t IndexBelow(float index, std::size_t count) {
  if (index < 0 || index >= static_cast<float>(count)) throw std::runtime_error("a mesh has an index out of range");
  return static_cast<std::uint32_t>(index);
}

Mesh ReadTriangles(const tinygltf::Model& file, const tinygltf::Primitive& primitive, const Surface& surface) {
  const Attributes& attributes = primitive.attributes;
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !attributes.contains("POSITION")) {
    throw std::runtime_error("a mesh is not made of triangles");
  }
  const std::vector<Vec4> positions = ReadVectors(file, attributes.at("POSITION"));
  const std::size_t count = positions.size();
  const std::vector<Vec4> normals = ReadAttribute(file, attributes, "NORMAL", count, {});
  const std::vector<Vec4> uvs = ReadAttribute(file, attributes, "TEXCOORD_0", count, {});
  const std::vector<Vec4> colors = ReadAttribute(file, attributes, "COLOR_0", count, Vec4(1));
  // A file's own values per vertex replace the surface's gloss and glow, whereas its colours are
  // multiplied with the surface's.
  const std::vector<Vec4> gloss = ReadAttribute(file, attributes, "_GLOSS", count, Vec4(surface.gloss));
  const std::vector<Vec4> glow = ReadAttribute(file, attributes, "_GLOW", count, Vec4(surface.glow));
  Mesh mesh;
  mesh.vertices.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // The colours are multiplied while both are linear, and converted after that.
    mesh.vertices.push_back({Mirrored(Vec3(positions[i])), Mirrored(Vec3(normals[i])), Vec2(uvs[i]),
                             ScreenColor(colors[i] * surface.color), gloss[i].x, glow[i].x});
  }

  std::vector<float> corners(count);
  // Without indices the vertices are taken in order, three to a triangle.
  std::iota(corners.begin(), corners.end(), 0.0f);
  if (primitive.indices >= 0) corners = ReadNumbers(file, primitive.indices);
  for (std::size_t at = 0; at + 2 < corners.size(); at += 3) {
    // Mirroring turns a triangle's winding around, and swapping two corners turns it back: 0, 1, 2
    // is stored as 0, 2, 1. Corners left over at the end are dropped, so 7 make two triangles.
    for (int corner : {0, 2, 1}) mesh.indices.push_back(IndexBelow(corners[at + corner], count));
  }
  // Comes after the indices are filled in, as smoothing needs to know the triangles. Until then
  // such normals are zero.
  if (!attributes.contains("NORMAL")) mesh.SmoothNormals();
  return mesh;
}

// Adds one entry to the skin per vertex, so it has to run for each part of a mesh with bones to
// stay in step with the vertices.
void AddWeights(const tinygltf::Model& file, const Attributes& attributes, std::size_t count, Mesh& mesh) {
  const std::vector<Vec4> joints = ReadAttribute(file, attributes, "JOINTS_0", count, {});
  const std::vector<Vec4> weights = ReadAttribute(file, attributes, "WEIGHTS_0", count, {});
  for (std::size_t i = 0; i < count; ++i) {
    const float total = glm::dot(weights[i], Vec4(1));
    BoneWeights& own = mesh.skin.emplace_back();
    // The weights are made to add up to 1: (0.2, 0.2, 0, 0) becomes (0.5, 0.5, 0, 0). A vertex
    // without any weight follows its first joint entirely.
    own.weights = total > 0 ? weights[i] / total : Vec4(1, 0, 0, 0);
    // All four joints have to exist, even those with a weight of 0.
    for (int k = 0; k < 4; ++k) own.bones[k] = static_cast<std::uint16_t>(IndexBelow(joints[i][k], mesh.bones.size()));
  }
}

// Shapes are matched across primitives by their index, and the mesh gets as many as the primitive
// with the most. Must run before the part is appended: with 100 vertices already in the mesh, the
// part's vertex 3 is stored as 103.
void AddOffsets(const tinygltf::Model& file, const tinygltf::Primitive& primitive, std::size_t count, Mesh& mesh) {
  mesh.blendShapes.resize(std::max(mesh.blendShapes.size(), primitive.targets.size()));
  for (std::size_t shape = 0; shape < primitive.targets.size(); ++shape) {
    const std::vector<Vec4> positions = ReadAttribute(file, primitive.targets[shape], "POSITION", count, {});
    const std::vector<Vec4> normals = ReadAttribute(file, primitive.targets[shape], "NORMAL", count, {});
    for (std::size_t i = 0; i < count; ++i) {
      const BlendShape::Offset offset{static_cast<std::uint32_t>(mesh.vertices.size() + i),
                                      Mirrored(Vec3(positions[i])), Mirrored(Vec3(normals[i]))};
      // Vertices that a shape leaves alone are not stored.
      if (offset.position != Vec3(0) || offset.normal != Vec3(0)) mesh.blendShapes[shape].offsets.push_back(offset);
    }
  }
}

// Keeps the order of the skin's joints, since JOINTS_0 refers to positions in that list and not to
// nodes. Without matrices the bones keep their default inverseBind.
std::vector<Bone> ReadBones(const tinygltf::Model& file, const tinygltf::Skin& skin) {
  std::vector<Bone> bones;
  bones.reserve(skin.joints.size());
  for (int joint : skin.joints) bones.push_back({.name = ItemAt(file.nodes, joint).name});
  if (skin.inverseBindMatrices < 0) return bones;
  const std::vector<float> numbers = ReadNumbers(file, skin.inverseBindMatrices);
  // Each matrix is 16 numbers, column by column; surplus ones are ignored.
  if (numbers.size() < bones.size() * 16) throw std::runtime_error("a skin lacks matrices");
  for (std::size_t i = 0; i < bones.size(); ++i) bones[i].inverseBind = Mirrored(glm::make_mat4(&numbers[i * 16]));
  return bones;
}

// Runs after all primitives, when the number of shapes is settled. Each shape gets a weight, 0 if
// the file has none; a weight of 0.5 becomes half of kFullWeight. Shapes beyond the list of names
// stay unnamed.
void NameBlendShapes(const tinygltf::Mesh& source, Model::Node& node) {
  const tinygltf::Value names = source.extras.Has("targetNames") ? source.extras.Get("targetNames") : tinygltf::Value();
  for (std::size_t i = 0; i < node.mesh->blendShapes.size(); ++i) {
    if (i < names.ArrayLen()) node.mesh->blendShapes[i].name = names.Get(static_cast<int>(i)).Get<std::string>();
    node.blendShapeWeights.push_back(
        i < source.weights.size() ? static_cast<float>(source.weights[i]) * BlendShape::kFullWeight : 0);
  }
}

/// Joins the last part if only the gloss tells them apart.
void BeginPart(const Surface& surface, const Mesh& part, Model::Node& node) {
  Material material = surface.material;
  // Borrowing the last part's gloss takes it out of the comparison. Just the last part is looked
  // at, so materials A, B, A make three parts.
  if (!node.materials.empty()) material.gloss = node.materials.back().gloss;
  if (node.materials.empty() || material != node.materials.back()) {
    // The first part's start is not stored, so there is one start fewer than there are materials.
    // The new part is not appended yet, which makes the current index count its start.
    if (!node.materials.empty()) node.mesh->partStarts.push_back(node.mesh->indices.size());
    node.materials.push_back(surface.material);
  }
  // The material's gloss becomes a mere switch, as the amount is in the vertices. Joining a part
  // of gloss 0 with one of 0.6 leaves it at 1 for both.
  if (std::ranges::any_of(part.vertices, [](const Vertex& vertex) { return vertex.gloss > 0; })) {
    node.materials.back().gloss = 1;
  }
}

}  // namespace

void ReadMesh(const tinygltf::Model& file, const tinygltf::Node& source, const std::vector<Surface>& surfaces,
              Model::Node& node) {
  const tinygltf::Mesh& sourceMesh = ItemAt(file.meshes, source.mesh);
  node.mesh = std::make_shared<Mesh>();
  Mesh& mesh = *node.mesh;
  // Has to precede the primitives: AddWeights() checks joints against these bones, and is skipped
  // if there are none.
  if (source.skin >= 0) mesh.bones = ReadBones(file, ItemAt(file.skins, source.skin));
  for (const tinygltf::Primitive& primitive : sourceMesh.primitives) {
    // A primitive without a material gets the default Surface, which is white with neither gloss
    // nor glow.
    const Surface surface = primitive.material < 0 ? Surface() : ItemAt(surfaces, primitive.material);
    const Mesh part = ReadTriangles(file, primitive, surface);
    BeginPart(surface, part, node);
    if (!mesh.bones.empty()) AddWeights(file, primitive.attributes, part.vertices.size(), mesh);
    AddOffsets(file, primitive, part.vertices.size(), mesh);
    mesh.Append(part);
  }
  mesh.Compact();
  NameBlendShapes(sourceMesh, node);
}

}  // namespace Pelmar::Engine::Gltf
