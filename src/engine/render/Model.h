#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/animation/AnimationClip.h"

namespace Pelmar::Engine {

class AssetSource;
class GameObject;
struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// The contents of a glTF file, in our space. Every copy in the world shares its meshes, textures and clips.
struct Model {
  struct Node {
    std::string name;
    /// An earlier node, or -1.
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool hidden = false;
    /// May be null.
    MeshPtr mesh;
    std::vector<Material> materials;
    std::vector<float> blendShapeWeights;
  };

  /// Reads a .glb, or a .gltf that needs no other file. Throws AssetError, which mentions `name`.
  static std::shared_ptr<Model> Decode(std::string_view bytes, std::string_view name);
  /// For `source.Load<Model>("file.glb")`.
  static std::shared_ptr<Model> Load(AssetSource& source, std::string_view file);

  /// Null if there is none.
  const Node* FindNode(std::string_view nodeName) const;
  /// Builds the nodes as objects below `root`, on its layer, with their renderers. If there are clips, `root` gets an
  /// Animator that has them, unless it has one to add them to.
  void Instantiate(GameObject& root) const;

  std::vector<Node> nodes;
  std::vector<AnimationClipPtr> clips;
};

}  // namespace Pelmar::Engine
