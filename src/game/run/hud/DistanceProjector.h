#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/WorldText.h"
#include "game/framework/Game.h"

namespace Pelmar {

/// A line across the track with a text over it. The line is the mesh on its own object.
class DistanceProjector : public Component {
 public:
  void Setup(Material material, std::string text) {
    SetLineMaterial(std::move(material));
    SetText(std::move(text));
  }
  void SetLineMaterial(Material material) { Object().Get<MeshRenderer>()->SetMaterial(std::move(material)); }
  void SetText(std::string text) { LineText->text = std::move(text); }
  void SetParticles(bool on) { Particles->SetActive(on); }

  Ref<WorldText> LineText;
  Ref<GameObject> Particles;
};

}  // namespace Pelmar
