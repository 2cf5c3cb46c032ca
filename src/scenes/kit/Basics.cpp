/*
 * Makes the basic pieces that screens are put together from. Most go through Group, which adds a
 * named child and applies the spot; FullCanvas instead changes the object it is given. The image
 * kinds share AddImage and differ in whether they catch touches, keep their shape, and show
 * anything without a sprite.
 */
#include "scenes/kit/Basics.h"

#include <fmt/format.h>

namespace Pelmar::Kit {
using namespace Engine;
namespace {

/// An icon whose sprite is only set at run time mustn't be a white square until then.
class PictureImage final : public UiImage {
 public:
  using UiImage::UiImage;
  void Paint(Painter& painter, const Rect& box) override {
    if (sprite) UiImage::Paint(painter, box);
  }
  // With no sprite nothing is painted, so the image must not count as covering what lies behind
  // it.
  bool IsOpaque() override { return sprite && UiImage::IsOpaque(); }
  bool IsOpaqueAt(Vec2 local, const Rect& box) override { return sprite && UiImage::IsOpaqueAt(local, box); }
};

template <class Shown>
UiImage& AddImage(Node parent, std::string_view name, Spot spot, Color tint) {
  const SpritePtr sprite = name.empty() ? nullptr : Sprite::Get(name);
  // The object is named after the last part of the path: glyphs/camera gives camera. Without a
  // slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept.
  const std::string_view leaf = name.empty() ? "Image" : name.substr(name.rfind('/') + 1);
  UiImage& image =
      Group(parent, std::string(leaf), spot.OrSized(sprite ? sprite->Size() : Vec2(100))).Add<Shown>(sprite);
  image.color = tint;
  return image;
}

}  // namespace

Canvas& FullCanvas(Node root, int order) {
  Fill().ApplyTo(root.object);
  return root.object.Add<Canvas>(order);
}

GameObject& Group(Node parent, std::string name, Spot spot) {
  GameObject& group = parent.object.AddChild(std::move(name));
  spot.ApplyTo(group);
  return group;
}

CanvasGroup& FadingGroup(Node parent, std::string name, Spot spot) {
  return Group(parent, std::move(name), spot).Add<CanvasGroup>();
}

UiImage& Picture(Node parent, std::string_view sprite, Spot spot, Color tint) {
  // A missing height is taken from the width, so a width of 230 becomes 230 by 230. With neither
  // given, AddImage falls back on the sprite's size, or 100 by 100 without a sprite.
  UiImage& image = AddImage<PictureImage>(parent, sprite, spot.OrSized({0, std::max(spot.size.x, 0.0f)}), tint);
  image.preserveAspect = true;
  image.borderScale = 0;
  image.raycastTarget = false;
  return image;
}

UiImage& Surface(Node parent, std::string_view sprite, Spot spot, Color tint) {
  return AddImage<UiImage>(parent, sprite, spot, tint);
}

UiImage& Decal(Node parent, std::string_view sprite, Spot spot, Color tint) {
  UiImage& image = Surface(parent, sprite, spot, tint);
  image.raycastTarget = false;
  return image;
}

UiImage& Background(Node parent, std::string_view name) {
  const Spot tallest{Anchor::kLeft, Anchor::kRight};
  return Named("Background", Surface(parent, fmt::format("backgrounds/{}", name), tallest));
}

Label& Text(Node parent, std::string markup, Spot spot, const Type& type) {
  // 1.45 of the font size makes one line: size 40 gives a height of 58.
  GameObject& object = Group(parent, "Text", spot.OrSized({600, type.style.size * 1.45f}));
  Label& label = object.Add<Label>(std::move(markup), type.style);
  label.color = type.color;
  return label;
}

std::string Inline(std::string_view currency) { return fmt::format(R"(<sprite="currency" name="{}">)", currency); }

}  // namespace Pelmar::Kit
