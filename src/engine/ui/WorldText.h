#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/ui/text/TextStyle.h"

namespace Pelmar::Engine {

/// Text in the world, with the markup of RichText, centred on its object and read from behind it (from -z). It never
/// wraps. Changing it redraws its texture, so it is not for text that changes in every frame.
class WorldText : public Renderer {
 public:
  explicit WorldText(std::string markup = {}, float worldFontSize = 1);

  void Submit(DrawQueue& queue) const override;

  std::string text;
  /// Its lengths are pixels of the texture.
  TextStyle style{.size = 64};
  Color color = Color::White();
  /// In world units.
  float fontSize;
  /// Turns to whichever camera looks at it.
  bool facesCamera = false;

 private:
  /// What a texture was drawn for.
  struct Drawn {
    std::string text;
    TextStyle style;
    Color color;

    bool operator==(const Drawn& other) const = default;
  };

  MeshPtr quad;
  mutable Drawn drawn;
  mutable Material look;
  mutable std::shared_ptr<Texture> picture;
};

}  // namespace Pelmar::Engine
