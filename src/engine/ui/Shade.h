#pragma once

#include "engine/ui/UiImage.h"

namespace Pelmar::Engine {

/// A gap in the Shade on its parent object, shaped like the opaque part of its sprite.
class ShadeHole : public UiImage {
 public:
  ShadeHole() { raycastTarget = false; }

  void Paint(Painter&, const Rect&) override {}
  bool IsOpaqueAt(Vec2, const Rect&) override { return false; }
  bool IsOpaque() override { return false; }

  /// 0 is open, 1 closed.
  float fade = 0;
};

/// Dims its rectangle with its colour, but for the ShadeHoles among its object's children. Where holes overlap, the
/// first child shows. Touches hit it in the holes too, unless a RaycastFilter says otherwise.
class Shade : public Graphic {
 public:
  void Paint(Painter& painter, const Rect& box) override;

 private:
  void PaintHole(Painter& painter, const ShadeHole& hole, const Rect& holeBox, const Rect& part) const;
};

}  // namespace Pelmar::Engine
