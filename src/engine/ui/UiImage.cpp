#include "engine/ui/UiImage.h"

#include <deque>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/ui/draw/Painter.h"

namespace Pelmar::Engine {
namespace {

/// How many enabled images show each picture. Each of them holds the picture, so none of these is gone.
std::unordered_map<const Texture*, int>& Showing() {
  static auto* showing = new std::unordered_map<const Texture*, int>();
  return *showing;
}

/// The pictures that the last image to show them no longer shows, oldest first.
std::deque<std::weak_ptr<Texture>>& Unshown() {
  static auto* unshown = new std::deque<std::weak_ptr<Texture>>();
  return *unshown;
}

/// A rest reads the picture back and deflates it, a millisecond for each 100 KiB or so: a screen's pictures rest over a
/// few frames, a large one alone.
constexpr std::size_t kRestedBytesPerFrame = 256 << 10;

}  // namespace

UiImage::~UiImage() { Show(nullptr); }

void UiImage::OnEnable() { Show(sprite ? sprite->GetTexture() : nullptr); }

void UiImage::OnDisable() { Show(nullptr); }

void UiImage::Show(std::shared_ptr<Texture> texture) {
  if (texture == shown) return;
  if (shown && --Showing()[shown.get()] == 0) {
    Showing().erase(shown.get());
    Unshown().push_back(shown);
  }
  shown = std::move(texture);
  if (shown) ++Showing()[shown.get()];
}

void UiImage::RestUnshown() {
  // A list that hides its rows and shows them again within a frame, as a list being filled anew does, keeps them.
  for (std::size_t rested = 0; rested < kRestedBytesPerFrame && !Unshown().empty();) {
    const std::shared_ptr<Texture> texture = Unshown().front().lock();
    Unshown().pop_front();
    if (!texture || Showing().contains(texture.get())) continue;
    rested += texture->Rest();
  }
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
  // The sprite may have changed since the image was enabled.
  const Texture* drawn = sprite ? sprite->GetTexture().get() : nullptr;
  if (drawn != shown.get()) Show(sprite ? sprite->GetTexture() : nullptr);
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

std::optional<Rect> UiImage::OpaqueBand(const Painter& painter, const Rect& box) {
  if (color.a < 1 || fillAmount < 1 || !sprite || preserveAspect) return std::nullopt;
  return painter.OpaqueBand(*sprite, box, borderScale);
}

std::optional<LayoutSize> UiImage::Measure(int axis) {
  if (!sprite) return std::nullopt;
  return LayoutSize{.preferred = sprite->Size()[axis]};
}

}  // namespace Pelmar::Engine
