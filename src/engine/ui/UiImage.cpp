#include "engine/ui/UiImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/draw/Painter.h"

namespace Pelmar::Engine {

void UiImage::OnDisable() {
  // Shared, it may still be shown elsewhere, and would be sent again at once.
  if (!sprite || sprite.use_count() > 1) return;
  const std::shared_ptr<Texture>& texture = sprite->GetTexture();
  if (texture && texture.use_count() == 1) texture->Rest();
}

void UiImage::SetNativeSize() {
  if (sprite) Rectangle().SetSize(sprite->Size());
}

Rect UiImage::PictureBox(const Rect& box) const {
  if (!preserveAspect || !sprite) return box;
  const Vec2 room = box.Size() / sprite->Size();
  const Vec2 half = sprite->Size() * std::min(room.x, room.y) / 2.0f;
  return {box.Center() - half, box.Center() + half};
}

float UiImage::AlphaAt(Vec2 local, const Rect& box) const {
  return sprite ? SpriteShape(*sprite, PictureBox(box), borderScale).AlphaAt(local) : 1;
}

void UiImage::Paint(Painter& painter, const Rect& box) {
  painter.DrawSprite(sprite.get(), PictureBox(box), color, borderScale, fillMethod, fillAmount);
}

bool UiImage::IsRaycastLocationValid(Vec2 screenPoint) {
  const Rect box = Rectangle().LocalRect();
  const std::optional<Vec2> local = Rectangle().ScreenToLocal(screenPoint);
  return local && box.Contains(*local) && IsHitAt(*local, box);
}

bool UiImage::IsHitAt(Vec2 local, const Rect& box) {
  return alphaHitThreshold <= 0 || AlphaAt(local, box) >= alphaHitThreshold;
}

bool UiImage::IsOpaqueAt(Vec2 local, const Rect& box) { return fillAmount >= 1 && color.a * AlphaAt(local, box) >= 1; }

bool UiImage::IsOpaque() {
  return color.a >= 1 && fillAmount >= 1 && (!sprite || (sprite->IsOpaque() && !preserveAspect));
}

std::optional<Color> UiImage::FloorColor() {
  if (!IsOpaque() || !sprite || color != Color::White() || sprite->PlainBottom() <= 0) return std::nullopt;
  return sprite->BottomColor();
}

std::optional<LayoutSize> UiImage::Measure(int axis) {
  if (!sprite) return std::nullopt;
  return LayoutSize{.preferred = sprite->Size()[axis]};
}

}  // namespace Pelmar::Engine
