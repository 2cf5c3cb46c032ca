#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/draw/DrawOptions.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class DrawQueue;

/// Something that cameras see while it is enabled.
class Renderer : public Component, public DrawOptions {
 public:
  Material& GetMaterial() { return materials.at(0); }
  void SetMaterial(Material material) { materials = {std::move(material)}; }
  /// Replaces the texture of each material that has one; if none has, gives the first one this.
  void SetTexture(const std::shared_ptr<Texture>& texture);

  /// For drawing code. It must change nothing that the game can read.
  virtual void Submit(DrawQueue& queue) const = 0;

  /// One for each part of the mesh.
  std::vector<Material> materials{Material()};

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pelmar::Engine
