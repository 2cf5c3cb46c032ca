/*
 * Turns a model's flat list of nodes into objects below a root. One pass creates the hierarchy, a
 * second adds the renderers, and clips go to the root's Animator last. Meshes and clips are
 * shared, while names, transforms and weights are set on each new object.
 */
#include "engine/render/Model.h"

#include <algorithm>

#include "engine/assets/AssetSource.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/animation/Animator.h"

namespace Pelmar::Engine {
namespace {

void AddRenderer(const Model::Node& node, GameObject& object, GameObject& root) {
  // Blend shapes alone, without bones, are enough to need the skinned renderer.
  if (node.mesh->bones.empty() && node.mesh->blendShapes.empty()) {
    object.Add<MeshRenderer>(node.mesh).materials = node.materials;
    return;
  }
  auto& renderer = object.Add<SkinnedMeshRenderer>(root);
  renderer.SetMesh(node.mesh);
  renderer.materials = node.materials;
  for (int i = 0; i < std::ssize(node.blendShapeWeights); ++i)
    renderer.SetBlendShapeWeight(i, node.blendShapeWeights[i]);
}

}  // namespace

std::shared_ptr<Model> Model::Load(AssetSource& source, std::string_view file) {
  return Decode(source.Read(file), file);
}

const Model::Node* Model::FindNode(std::string_view nodeName) const {
  const auto found = std::ranges::find(nodes, nodeName, &Node::name);
  return found == nodes.end() ? nullptr : &*found;
}

void Model::Instantiate(GameObject& root) const {
  std::vector<GameObject*> objects;
  for (const Node& node : nodes) {
    // Parents come earlier in the list, so `objects` already holds them: with parents -1, 0, 1
    // each node hangs below the one before.
    GameObject& object = (node.parent < 0 ? root : *objects[node.parent]).AddChild(node.name);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    object.SetActive(!node.hidden);
    objects.push_back(&object);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // A mesh without materials gets no renderer.
    if (nodes[i].mesh && !nodes[i].materials.empty()) AddRenderer(nodes[i], *objects[i], root);
  }
  if (!clips.empty()) root.GetOrAdd<Animator>().AddClips(clips);
}

}  // namespace Pelmar::Engine
