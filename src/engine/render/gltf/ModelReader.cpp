/*
 * Turns the bytes of a glTF model into a `Model`. `Decode` first parses them, then flattens the
 * scene's tree into one list of nodes and turns the animations into clips, all from the same
 * parsed file. Tracks refer to nodes by name, so `Parse` fills in the missing names before either
 * step reads them. Places and keys are mirrored on the way in, and both steps must mirror alike or
 * an animated node would leave its resting place.
 */
#include <fmt/format.h>

#include <algorithm>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/assets/AssetError.h"
#include "engine/render/gltf/MeshReader.h"

namespace Pelmar::Engine {
namespace Gltf {
namespace {

/// A picture in a buffer is read later, once its place has been checked.
bool KeepPicture(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
  // With no buffer view to go back to, the bytes must be copied during this call.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

tinygltf::Model Parse(std::string_view bytes) {
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(KeepPicture, nullptr);
  // A downloaded model must not be able to name files on the disk.
  parser.SetFsCallbacks({});
  tinygltf::Model file;
  std::string error;
  std::string warning;
  const auto size = static_cast<unsigned>(bytes.size());
  // The binary form opens with the letters glTF; anything else is parsed as JSON text.
  const bool parsed =
      bytes.starts_with("glTF")
          ? parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        size)
          : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()), "");
  // Keeps the first line of the parser's message. Without a line break `find` gives `npos`, and
  // `substr` then keeps it whole.
  if (!parsed) throw std::runtime_error(error.substr(0, error.find('\n')));

  // Bones and tracks find their objects by name.
  for (std::size_t i = 0; i < file.nodes.size(); ++i) {
    // A nameless node at index 3 becomes "Node 3".
    if (file.nodes[i].name.empty()) file.nodes[i].name = fmt::format("Node {}", i);
  }
  return file;
}

void ReadPlace(const tinygltf::Node& source, Model::Node& node) {
  if (source.matrix.size() == 16) {
    Mat4 matrix;
    // Both glTF and glm store matrices column by column: element 13 lands in `matrix[3][1]`, the y
    // of the translation.
    for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
    Vec3 skew;
    Vec4 perspective;
    // The matrix is mirrored before it is split, so the three parts come out mirrored already.
    // Skew and perspective have no place in a node and are dropped.
    glm::decompose(Mirrored(matrix), node.scale, node.rotation, node.position, skew, perspective);
    return;
  }
  const Vec4 rotation = MirroredRotation(VectorOf(source.rotation, {0, 0, 0, 1}));
  node.position = Mirrored(Vec3(VectorOf(source.translation, Vec4(0))));
  // glTF stores a quaternion as x, y, z, w, but the constructor takes w first.
  node.rotation = glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
  node.scale = VectorOf(source.scale, Vec4(1));
}

std::vector<Model::Node> ReadNodes(const tinygltf::Model& file) {
  constexpr int kDeepest = 128;
  struct Pending {
    int source;
    int parent;
    int depth;
  };
  const std::vector<Surface> surfaces = ReadSurfaces(file);
  std::vector<Pending> pending;
  // An unset default scene is -1, which `max` turns into the first scene. Roots get -1 as their
  // parent.
  for (int root : ItemAt(file.scenes, std::max(file.defaultScene, 0)).nodes) pending.push_back({root, -1, 0});

  std::vector<Model::Node> nodes;
  // Goes through the tree level by level. `pending` only grows and each entry adds one node, so
  // entry and node share the index `at`; that is why `at` can serve as the children's parent, and
  // why parents stand before their children.
  for (std::size_t at = 0; at < pending.size(); ++at) {
    // Copied, not referenced: the `push_back` below may move the entries while `depth` is still
    // needed.
    const auto [index, parent, depth] = pending[at];
    // A tree reaches each node once, so more entries than nodes means a shared node or a loop. Two
    // nodes that are each other's child make a third entry and stop here, instead of going round
    // for ever.
    if (pending.size() > file.nodes.size() || depth > kDeepest) throw std::runtime_error("its nodes are no tree");
    const tinygltf::Node& source = ItemAt(file.nodes, index);
    Model::Node& node = nodes.emplace_back(Model::Node{.name = source.name, .parent = parent});
    node.hidden = source.extras.Has("hidden") && source.extras.Get("hidden").Get<bool>();
    ReadPlace(source, node);
    if (source.mesh >= 0) ReadMesh(file, source, surfaces, node);
    for (int child : source.children) pending.push_back({child, static_cast<int>(at), depth + 1});
  }
  return nodes;
}

void AddChannel(const tinygltf::Model& file, const tinygltf::AnimationChannel& channel,
                const tinygltf::AnimationSampler& sampler, AnimationClip& clip) {
  using Property = AnimationTrack::Property;
  const std::string& path = channel.target_path;
  const Property property = path == "translation" ? Property::Position
                            : path == "rotation"  ? Property::Rotation
                            : path == "scale"     ? Property::Scale
                                                  : Property::BlendShape;
  const bool isWeights = property == Property::BlendShape;
  const std::vector<float> times = ReadNumbers(file, sampler.input);
  const std::vector<Vec4> values = ReadVectors(file, sampler.output);
  // A spline's values stand between their tangents, which are not used.
  const std::size_t spread = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  if (times.empty() || !std::ranges::is_sorted(times) || values.size() < times.size() * spread) {
    throw std::runtime_error("an animation's keys are malformed");
  }

  // The weights of all shapes stand together at each key: 6 linear values over 3 keys make 2
  // tracks. Other properties have one track.
  const std::size_t tracks = isWeights ? values.size() / (times.size() * spread) : 1;
  for (std::size_t shape = 0; shape < tracks; ++shape) {
    AnimationTrack track{ItemAt(file.nodes, channel.target_node).name, property, static_cast<int>(shape),
                         sampler.interpolation == "STEP"};
    for (std::size_t key = 0; key < times.size(); ++key) {
      // Steps over whole keys, then to the middle of a spline's three groups, then to the shape.
      // With a spline and 2 tracks, key 1 holds values 6 to 11, and shape 0 reads (3 + 1) * 2 + 0
      // = 8, just past the two in-tangents.
      Vec4 value = values[(key * spread + spread / 2) * tracks + shape];
      if (property == Property::Position) value.x = -value.x;
      if (property == Property::Rotation) value = MirroredRotation(value);
      if (isWeights) value.x *= BlendShape::kFullWeight;
      track.keys.push_back({times[key], value});
    }
    clip.Add(std::move(track));
  }
}

AnimationClipPtr ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = animation.name;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    AddChannel(file, channel, ItemAt(animation.samplers, channel.sampler), *clip);
  }
  return clip;
}

}  // namespace
}  // namespace Gltf

std::shared_ptr<Model> Model::Decode(std::string_view bytes, std::string_view name) {
  try {
    const tinygltf::Model file = Gltf::Parse(bytes);
    auto model = std::make_shared<Model>();
    model->nodes = Gltf::ReadNodes(file);
    for (const tinygltf::Animation& animation : file.animations)
      model->clips.push_back(Gltf::ReadClip(file, animation));
    return model;
  } catch (const std::exception& error) {
    // Puts the model's name to whatever standard exception ended the reading, so that callers meet
    // a single type.
    throw AssetError(fmt::format("The model {} can't be read: {}", name, error.what()));
  }
}

}  // namespace Pelmar::Engine
