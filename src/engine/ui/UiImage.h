#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteShape.h"

namespace Pelmar::Engine {

/// Shows a sprite, nine-sliced if it has a border, or a plain colour if there is none.
class UiImage : public Graphic {
 public:
  explicit UiImage(SpritePtr picture = nullptr) : sprite(std::move(picture)) {}
  ~UiImage() override;

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();
  /// The hit test alone, whatever lies over it.
  bool IsRaycastLocationValid(Vec2 screenPoint);

  void Paint(Painter& painter, const Rect& box) override;
  bool IsHitAt(Vec2 local, const Rect& box) override;
  bool IsOpaqueAt(Vec2 local, const Rect& box) override;
  bool IsOpaque() override;
  std::optional<Color> FloorColor() override;
  std::optional<Rect> OpaqueBand(const Painter& painter, const Rect& box) override;
  std::optional<LayoutSize> Measure(int axis) override;
  void OnEnable() override;
  /// Once no enabled image shows a picture, it rests (see Texture::Rest) before the next drawing, unless one shows it
  /// again by then.
  void OnDisable() override;
  /// Rests the pictures that no enabled image shows any longer. Once a frame, before drawing.
  static void RestUnshown();

  SpritePtr sprite;
  /// Fits the sprite into the rectangle instead of stretching it.
  bool preserveAspect = false;
  /// Multiplies the border's thickness; 0 stretches the sprite whole.
  float borderScale = 1;
  FillMethod fillMethod = FillMethod::FromLeft;
  float fillAmount = 1;
  /// Pixels less opaque than this let touches through.
  float alphaHitThreshold = 0;

 private:
  /// Counts this image among those that show `texture`, and no longer among those that show the last one.
  void Show(std::shared_ptr<Texture> texture);
  Rect PictureBox(const Rect& box) const;
  float AlphaAt(Vec2 local, const Rect& box) const;

  std::shared_ptr<Texture> shown;
};

}  // namespace Pelmar::Engine
