/*
 * Writes a model as a binary glTF file. Writer's constructor finds the joints in use; Write then
 * adds nodes with their meshes, the skin and the clips, and wraps the result in chunks. Along the
 * way JSON items gather in named lists and raw bytes in one buffer, and items refer to each other
 * by the index that Add returns. The x axis is mirrored in positions, normals, rotations and bind
 * matrices alike, so a change to one of them has to be made to all. Write moves the lists out, so
 * a Writer serves for one call.
 */
#include "bake/models/Glb.h"

#include <algorithm>
#include <cstdint>
#include <glm/gtc/color_space.hpp>
#include <map>
#include <set>

namespace Pelmar::Bake {
namespace {
using glm::vec3, glm::vec4;
using Floats = std::vector<float>;

// glTF uses OpenGL's numbers for these.
constexpr int kUnsignedShort = 5123, kUnsignedInt = 5125, kFloat = 5126;
constexpr int kNearestFilter = 9728, kClampToEdge = 33071;

vec3 Mirrored(vec3 vector) { return {-vector.x, vector.y, vector.z}; }
// Mirroring x keeps a turn about x and reverses those about y and z. A quarter turn about y, with
// y and w at 0.707, becomes one with y at -0.707. The result is in glTF's order, with w last.
vec4 Mirrored(glm::quat turn) { return {turn.x, -turn.y, -turn.z, turn.w}; }

template <int N>
Floats Listed(glm::vec<N, float> vector) {
  return Floats(&vector[0], &vector[0] + N);
}

Json ToJson(const Floats& numbers) {
  Json::Array array;
  for (const float number : numbers) array.emplace_back(static_cast<double>(number));
  return array;
}

// Copies the numbers as they lie in memory. glTF wants them little-endian, so the machine that
// bakes has to be so as well.
template <typename T>
std::string Bytes(const std::vector<T>& numbers) {
  return {reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(T)};
}

// Fills up to a multiple of four: 13 bytes become 16, and 16 stay as they are.
void Pad(std::string& bytes, char filler) { bytes.resize((bytes.size() + 3) / 4 * 4, filler); }

void SetBounds(Json& accessor, const Floats& numbers, std::size_t width) {
  Floats least(width, INFINITY), most(width, -INFINITY);
  // Each component has bounds of its own: at a width of 3, number 4 is a y, since 4 % 3 = 1.
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    least[i % width] = std::min(least[i % width], numbers[i]);
    most[i % width] = std::max(most[i % width], numbers[i]);
  }
  accessor.Set("min", ToJson(least)).Set("max", ToJson(most));
}

/// One attribute of a vertex, of the mesh itself (target -1) or of one of its blend shapes.
struct Attribute {
  int target;
  const char* name;
  Floats values;
};

class Writer {
 public:
  explicit Writer(const Model& source) : model(source), rest(source.Matrices(source.RestPose())) {
    std::set<int> used;
    for (const Model::Node& node : model.nodes) {
      for (const Model::Triangle& triangle : node.triangles) {
        for (const Model::Corner& corner : triangle.corners) used.insert(corner.bones.begin(), corner.bones.end());
      }
    }
    // Corners without a bone hold -1, which is no node.
    used.erase(-1);
    joints.assign(used.begin(), used.end());
  }

  std::string Write() {
    // Nodes are added in the model's order, so a node has the same index in the file as in the
    // model. Children, joints and animation channels rely on that.
    for (int i = 0; i < std::ssize(model.nodes); ++i) AddNode(i);
    if (!joints.empty()) AddSkin();
    for (const Model::Clip& clip : model.clips) AddClip(clip);
    // Node 0 is the only root, so other nodes show up only if they descend from it.
    Add("scenes", Json::Object{{"nodes", Json::Array{0}}});
    // Comes after all that adds bytes, as the length must be final.
    if (!buffer.empty()) Add("buffers", Json::Object{{"byteLength", buffer.size()}});

    Json file = Json::Object{{"asset", Json::Object{{"version", "2.0"}, {"generator", "pelmar-bake"}}}, {"scene", 0}};
    // A list exists only once something was added to it, so no empty ones are written, which glTF
    // forbids.
    for (auto& [name, list] : lists) file.Set(name, std::move(list));
    std::string text = file.Dump();
    Pad(text, ' ');
    const auto size = [](std::size_t count) { return Bytes(std::vector{static_cast<std::uint32_t>(count)}); };
    std::string chunks = size(text.size()) + "JSON" + text;
    // The length is given because the string would otherwise end before its zero byte, and a
    // chunk's type has four bytes.
    if (!buffer.empty()) chunks += size(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The total includes the 12 bytes of this header. A text of 100 bytes and a buffer of 40 make
    // chunks of 8 + 100 + 8 + 40 = 156 bytes and a file of 168.
    return "glTF" + size(2) + size(chunks.size() + 12) + chunks;
  }

 private:
  int Add(const std::string& list, Json item) {
    lists[list].push_back(std::move(item));
    return static_cast<int>(lists[list].size()) - 1;
  }

  int AddView(const std::string& bytes) {
    // Has to be built before the buffer grows, since the offset is the buffer's old size. The
    // length leaves out the padding, which is there to start the next view at a multiple of four:
    // after 6 bytes at 0 it starts at 8.
    const Json view = Json::Object{{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}};
    Pad(buffer += bytes, 0);
    return Add("bufferViews", view);
  }

  int AddAccessor(const Floats& numbers, std::size_t width, int type = kFloat, bool bounded = false) {
    // Equal numbers of the same kind share one accessor, so clips with the same times or meshes
    // with the same indices store them once.
    const auto [known, isNew] = accessors.try_emplace({numbers, width, type, bounded});
    if (!isNew) return known->second;
    // Indices and joints arrive as floats too, which hold whole numbers exactly up to 16777216.
    const std::string bytes = type == kFloat ? Bytes(numbers)
                              : type == kUnsignedInt
                                  ? Bytes(std::vector<std::uint32_t>(numbers.begin(), numbers.end()))
                                  : Bytes(std::vector<std::uint16_t>(numbers.begin(), numbers.end()));
    const std::string shape = width == 1 ? "SCALAR" : width == 16 ? "MAT4" : "VEC" + std::to_string(width);
    Json accessor = Json::Object{
        {"bufferView", AddView(bytes)}, {"componentType", type}, {"count", numbers.size() / width}, {"type", shape}};
    if (bounded) SetBounds(accessor, numbers, width);
    return known->second = Add("accessors", accessor);
  }

  /// A blend shape moves few of a mesh's vertices, so only those are written.
  int AddSparseVectors(const Floats& numbers) {
    std::vector<std::uint32_t> places;
    Floats values;
    // Places come out in rising order, as glTF demands. If only vertex 2 of 5 moves, places 0 and
    // 2 are written.
    for (std::uint32_t place = 0; place < numbers.size() / 3; ++place) {
      const float* vector = &numbers[std::size_t{place} * 3];
      // The list may not be empty, so the first is always in it.
      if (place > 0 && vector[0] == 0 && vector[1] == 0 && vector[2] == 0) continue;
      places.push_back(place);
      values.insert(values.end(), vector, vector + 3);
    }
    const Json sparse =
        Json::Object{{"count", places.size()},
                     {"indices", Json::Object{{"bufferView", AddView(Bytes(places))}, {"componentType", kUnsignedInt}}},
                     {"values", Json::Object{{"bufferView", AddView(Bytes(values))}}}};
    // Without a bufferView of its own the accessor starts out as zeros, which is what the vertices
    // left out above need. The bounds cover those zeros too.
    Json accessor =
        Json::Object{{"componentType", kFloat}, {"count", numbers.size() / 3}, {"type", "VEC3"}, {"sparse", sparse}};
    SetBounds(accessor, numbers, 3);
    return Add("accessors", accessor);
  }

  int MaterialOf(int palette) {
    if (const auto known = materials.find(palette); known != materials.end()) return known->second;
    // A palette has one material, so a single glossy swatch that is in use makes all of it smooth;
    // the gloss of each swatch goes into the vertices as _GLOSS.
    const bool glossy = std::ranges::any_of(model.swatches, [&](const Model::Swatch& swatch) {
      return swatch.palette == palette && swatch.gloss > 0 && IsUsed(swatch);
    });
    Json surface = Json::Object{{"metallicFactor", 0}, {"roughnessFactor", glossy ? 0.0 : 1.0}};
    if (palette >= 0) {
      const int view = AddView(model.PaletteImage(palette, 0).ToPng());
      const int image = Add("images", Json::Object{{"bufferView", view}, {"mimeType", "image/png"}});
      // The nearest filter takes single pixels, so neighbouring colours of the palette don't run
      // together.
      const int sampler =
          Add("samplers",
              Json::Object{{"magFilter", kNearestFilter}, {"minFilter", kNearestFilter}, {"wrapT", kClampToEdge}});
      const int texture = Add("textures", Json::Object{{"source", image}, {"sampler", sampler}});
      surface.Set("baseColorTexture", Json::Object{{"index", texture}});
    }
    Json material = Json::Object{{"name", palette < 0 ? "paint" : model.palettes[palette]}};
    material.Set("pbrMetallicRoughness", surface);
    if (model.info.Has("material")) material.Set("extras", model.info["material"].At(0));
    return materials[palette] = Add("materials", material);
  }

  bool IsUsed(const Model::Swatch& swatch) const {
    return std::ranges::any_of(model.nodes, [&](const Model::Node& node) {
      // Finds the swatch's index from its address, so the argument must be an element of
      // model.swatches and not a copy.
      return std::ranges::count(node.triangles, &swatch - model.swatches.data(), &Model::Triangle::swatch) > 0;
    });
  }

  std::vector<Attribute> Vertex(const Model::Node& node, const glm::mat4& toMesh, std::size_t index, int place) const {
    const Model::Triangle& triangle = node.triangles[index];
    const Model::Corner& corner = triangle.corners[place];
    const Model::Swatch& swatch = model.swatches[triangle.swatch];
    // The inverse transpose keeps normals at right angles to their surface even if the node is
    // scaled unevenly.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(toMesh)));
    const auto position = [&](const Model::Corner& of) { return Mirrored(vec3(toMesh * vec4(of.position, 1))); };
    const auto normal = [&](const Model::Corner& of) { return Mirrored(glm::normalize(forNormals * of.normal)); };
    // Primitive joins vertices attribute by attribute, so all vertices with the same node and
    // palette must list the same attributes in the same order.
    std::vector<Attribute> vertex = {{-1, "POSITION", Listed(position(corner))},
                                     {-1, "NORMAL", Listed(normal(corner))},
                                     {-1, "_GLOSS", {swatch.gloss}},
                                     {-1, "_GLOW", {swatch.glow}}};
    if (swatch.palette >= 0) {
      vertex.push_back({-1, "TEXCOORD_0", Listed(Model::PaletteUv(swatch, corner.height))});
    } else {
      // Swatch colours are sRGB, while glTF expects vertex colours to be linear.
      const vec3 color = glm::convertSRGBToLinear(swatch.At(0, corner.height) * triangle.brightness);
      vertex.push_back({-1, "COLOR_0", Listed(color)});
    }
    if (node.IsSkinned()) {
      // A joint is written as its place in `joints`, not as its node's index: with joints 3 and 7
      // in use, bone 7 is 1.
      const auto joint = [&](int i) { return std::ranges::find(joints, corner.bones[i]) - joints.begin(); };
      // glTF wants joint 0 wherever the weight is 0. A corner with a weight of 0.25 follows its
      // first bone by 0.75.
      const vec4 bones(corner.weight < 1 ? joint(0) : 0, corner.weight > 0 ? joint(1) : 0, 0, 0);
      vertex.push_back({-1, "JOINTS_0", Listed(bones)});
      vertex.push_back({-1, "WEIGHTS_0", {1 - corner.weight, corner.weight, 0, 0}});
    }
    for (int target = 0; target < std::ssize(node.blendShapes); ++target) {
      // A blend shape must have the node's triangles in the same order, as corners are matched by
      // index. What is stored is the difference from the base, taken after both were moved and
      // mirrored.
      const Model::Corner& raised = node.blendShapes[target].triangles[index].corners[place];
      vertex.push_back({target, "POSITION", Listed(position(raised) - position(corner))});
      vertex.push_back({target, "NORMAL", Listed(normal(raised) - normal(corner))});
    }
    return vertex;
  }

  Json Primitive(const Model::Node& node, const glm::mat4& toMesh, int palette) {
    std::vector<Attribute> arrays;
    std::map<Floats, std::size_t> known;
    Floats indices;
    for (std::size_t i = 0; i < node.triangles.size(); ++i) {
      if (model.swatches[node.triangles[i].swatch].palette != palette) continue;
      // Mirroring x turns triangles inside out, and this order turns them back.
      for (const int place : {0, 2, 1}) {
        const std::vector<Attribute> vertex = Vertex(node, toMesh, i, place);
        Floats key;
        for (const Attribute& part : vertex) key.insert(key.end(), part.values.begin(), part.values.end());
        // The size is read before the insertion, so the third new vertex gets number 2. Vertices
        // are shared only if all their values match, offsets of blend shapes included; a sharp
        // edge therefore keeps separate ones.
        const auto [entry, isNew] = known.try_emplace(key, known.size());
        indices.push_back(static_cast<float>(entry->second));
        if (arrays.empty()) {
          arrays = vertex;
        } else if (isNew) {
          for (std::size_t a = 0; a < arrays.size(); ++a) {
            std::ranges::copy(vertex[a].values, std::back_inserter(arrays[a].values));
          }
        }
      }
    }
    Json attributes;
    Json::Array targets(node.blendShapes.size());
    for (const auto& [target, name, values] : arrays) {
      if (target >= 0) {
        targets[target].Set(name, AddSparseVectors(values));
        continue;
      }
      const int type = name == std::string_view("JOINTS_0") ? kUnsignedShort : kFloat;
      // The width follows from the counts: 12 values for 4 vertices make 3 for each. glTF requires
      // bounds for positions.
      const int accessor =
          AddAccessor(values, values.size() / known.size(), type, name == std::string_view("POSITION"));
      attributes.Set(name, accessor);
    }
    Json primitive = Json::Object{{"attributes", attributes}, {"material", MaterialOf(palette)}};
    // As a short, 65535 is reserved by glTF, so larger meshes switch to 32 bits in time.
    primitive.Set("indices", AddAccessor(indices, 1, known.size() < 0xffff ? kUnsignedShort : kUnsignedInt));
    if (!targets.empty()) primitive.Set("targets", targets);
    return primitive;
  }

  int AddMesh(int index) {
    const Model::Node& node = model.nodes[index];
    std::set<int> palettes;
    for (const Model::Triangle& triangle : node.triangles) palettes.insert(model.swatches[triangle.swatch].palette);
    // Corners are in model space. An unskinned mesh moves with its node and is taken into that
    // node's space; a skinned one stays, because the inverse bind matrices do that for each joint.
    const glm::mat4 toMesh = node.IsSkinned() ? glm::mat4(1) : glm::inverse(rest[index]);
    Json primitives, names;
    for (const int palette : palettes) primitives.Push(Primitive(node, toMesh, palette));
    for (const Model::BlendShape& shape : node.blendShapes) names.Push(shape.name);
    Json mesh = Json::Object{{"name", node.name}, {"primitives", primitives}};
    if (!names.IsNull()) mesh.Set("extras", Json::Object{{"targetNames", names}});
    return Add("meshes", mesh);
  }

  void AddNode(int index) {
    const Model::Node& node = model.nodes[index];
    Json json = Json::Object{{"name", node.name},
                             {"translation", ToJson(Listed(Mirrored(node.rest.position)))},
                             {"rotation", ToJson(Listed(Mirrored(node.rest.rotation)))},
                             {"scale", ToJson(Listed(node.rest.scale))}};
    // Stays null if nothing is pushed, and then no empty list is written.
    Json children;
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
      if (model.nodes[i].parent == index) children.Push(i);
    }
    if (!children.IsNull()) json.Set("children", children);
    if (!node.triangles.empty()) json.Set("mesh", AddMesh(index));
    // All skinned nodes share the one skin, which Write adds after the nodes, so its index is
    // known beforehand.
    if (node.IsSkinned()) json.Set("skin", 0);
    if (node.hidden) json.Set("extras", Json::Object{{"hidden", true}});
    Add("nodes", json);
  }

  void AddSkin() {
    glm::mat4 mirror(1);
    mirror[0][0] = -1;
    Floats matrices;
    for (const int joint : joints) {
      // Mirroring on both sides carries the matrix over to the mirrored space: a shift of 2 along
      // x becomes -2, and one along y stays.
      const glm::mat4 inverse = mirror * glm::inverse(rest[joint]) * mirror;
      // Column by column, as glTF stores matrices: number 13 is row 1 of column 3, the shift along
      // y.
      for (int i = 0; i < 16; ++i) matrices.push_back(inverse[i / 4][i % 4]);
    }
    Add("skins", Json::Object{{"joints", Json::Array(joints.begin(), joints.end())},
                              {"inverseBindMatrices", AddAccessor(matrices, 16)}});
  }

  static Floats Property(const Model::Transform& transform, std::string_view path) {
    if (path == "rotation") return Listed(Mirrored(glm::normalize(transform.rotation)));
    return Listed(path == "scale" ? transform.scale : Mirrored(transform.position));
  }

  /// Every clip keys whatever any clip moves, so that nothing is left over from the clip before.
  bool IsAnimated(int node, std::string_view path) const {
    // Compared exactly, so the slightest difference from the rest pose in any clip counts as
    // movement.
    const Floats still = Property(model.nodes[node].rest, path);
    return std::ranges::any_of(model.clips, [&](const Model::Clip& clip) {
      return std::ranges::any_of(clip.poses,
                                 [&](const Model::Pose& pose) { return Property(pose[node], path) != still; });
    });
  }

  void AddClip(const Model::Clip& clip) {
    Floats times;
    for (std::size_t i = 0; i < clip.poses.size(); ++i) {
      // Spreads the poses evenly from 0 to the clip's length: five poses over 2 seconds lie 0.5
      // apart. A clip needs at least two, as the divisor is one less than their number.
      times.push_back(clip.length * static_cast<float>(i) / static_cast<float>(clip.poses.size() - 1));
    }
    const int input = AddAccessor(times, 1, kFloat, true);
    Json samplers, channels;
    for (int node = 0; node < std::ssize(model.nodes); ++node) {
      for (const char* path : {"translation", "rotation", "scale"}) {
        if (!IsAnimated(node, path)) continue;
        Floats keys;
        for (const Model::Pose& pose : clip.poses)
          std::ranges::copy(Property(pose[node], path), std::back_inserter(keys));
        // The channel is pushed first, so the number of samplers so far is the index of the one
        // that follows.
        channels.Push(Json::Object{{"sampler", samplers.Items().size()},
                                   {"target", Json::Object{{"node", node}, {"path", path}}}});
        samplers.Push(Json::Object{{"input", input}, {"output", AddAccessor(keys, keys.size() / times.size())}});
      }
    }
    // glTF allows no animation without channels. As IsAnimated looks at all clips, this happens to
    // either all of them or none.
    if (channels.IsNull()) return;
    Add("animations", Json::Object{{"name", clip.name}, {"samplers", samplers}, {"channels", channels}});
  }

  // Held by reference, so the model must outlive the Writer.
  const Model& model;
  const std::vector<glm::mat4> rest;
  // Indices of the nodes used as bones, ascending and without repeats. JOINTS_0 and the bind
  // matrices both follow this order.
  std::vector<int> joints;
  std::map<std::string, Json::Array> lists;
  std::map<std::tuple<Floats, std::size_t, int, bool>, int> accessors;
  std::map<int, int> materials;
  std::string buffer;
};

}  // namespace

std::string ToGlb(const Model& model) { return Writer(model).Write(); }

}  // namespace Pelmar::Bake
