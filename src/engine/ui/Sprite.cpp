#include "engine/ui/Sprite.h"

#include <cstring>
#include <map>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiContent.h"

namespace Pelmar::Engine {
namespace {

Json ReadCatalogue() {
  const std::filesystem::path file = UiContent::Folder() / "art" / "sprites.json";
  try {
    if (std::filesystem::exists(file)) return Json::Parse(Files::Read(file));
  } catch (const std::exception& error) {
    Log::Error(fmt::format("{}: {}", file.string(), error.what()));
  }
  return {};
}

/// Names can come from markup, and so from outside.
bool StaysInsideArt(std::string_view name) {
  const std::filesystem::path path(name);
  return !name.empty() && std::ranges::all_of(path, [](const auto& part) { return Files::IsPlainName(part.string()); });
}

/// How many of a picture's pixels fall on a screen pixel when it is drawn at its own size.
std::function<float()> ShownDetail(float pixelsPerUnit) {
  return [pixelsPerUnit] { return pixelsPerUnit * Screen::kWidth / Screen::Pixels().x; };
}

SpritePtr Load(std::string_view name, const std::filesystem::path& file) {
  static const Json catalogue = ReadCatalogue();
  const Json& entry = catalogue[name];
  const auto side = [&entry](std::size_t index) { return entry["border"].At(index).AsFloat().value_or(0); };
  const float given = entry["pixelsPerUnit"].AsFloat().value_or(0);
  const float pixelsPerUnit = given > 0 ? given : Sprite::kPixelsPerUnit;
  try {
    // The art stays on disk until it is drawn: most of it waits on hidden screens, and the GPU keeps its own copy,
    // with no more detail than the screen shows.
    const auto [width, height] = Image::ReadSize(file);
    auto texture = std::make_shared<Texture>(
        width, height, [file] { return Image::Load(file); }, ShownDetail(pixelsPerUnit),
        TextureOptions{.mipmaps = true});
    return std::make_shared<Sprite>(std::move(texture), std::string(name), Insets{side(0), side(1), side(2), side(3)},
                                    pixelsPerUnit);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Sprite {}: {}", name, error.what()));
    return nullptr;
  }
}

/// As fractions from the bottom left. Only the clear margins are read through.
Rect VisiblePart(std::span<const std::uint8_t> pixels, glm::ivec2 whole) {
  const auto alphaAt = [&](int x, int y) { return pixels[(std::size_t(y) * whole.x + x) * Image::kChannels + 3]; };
  const auto isClearRow = [&](int y) {
    for (int x = 0; x < whole.x; ++x) {
      if (alphaAt(x, y) != 0) return false;
    }
    return true;
  };
  int top = 0;
  while (top < whole.y && isClearRow(top)) ++top;
  if (top == whole.y) return {Vec2(0), Vec2(1)};
  int bottom = whole.y;
  while (isClearRow(bottom - 1)) --bottom;
  int left = whole.x;
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    int x = 0;
    while (x < left && alphaAt(x, y) == 0) ++x;
    left = x;
    x = whole.x;
    while (x > right && alphaAt(x - 1, y) == 0) --x;
    right = x;
  }
  // Rows run from the top.
  return {Vec2(left, whole.y - bottom) / Vec2(whole), Vec2(right, whole.y - top) / Vec2(whole)};
}

/// The rows at the bottom of a picture that have its bottom left pixel's colour all across, as a fraction of its
/// height.
float PlainBottomOf(std::span<const std::uint8_t> pixels, glm::ivec2 whole) {
  const std::size_t rowBytes = std::size_t(whole.x) * Image::kChannels;
  const std::uint8_t* first = &pixels[(whole.y - 1) * rowBytes];
  const auto isPlainRow = [&](int y) {
    const std::uint8_t* row = &pixels[y * rowBytes];
    for (std::size_t at = 0; at < rowBytes; at += Image::kChannels) {
      if (std::memcmp(row + at, first, Image::kChannels) != 0) return false;
    }
    return true;
  };
  int top = whole.y;
  while (top > 0 && isPlainRow(top - 1)) --top;
  return static_cast<float>(whole.y - top) / static_cast<float>(whole.y);
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> picture, std::string spriteName, Insets sliceBorder, float perUnit)
    : texture(std::move(picture)),
      name(std::move(spriteName)),
      border(sliceBorder),
      pixelsPerUnit(perUnit),
      size(Vec2(texture->Width(), texture->Height()) / perUnit) {
  if (!texture->IsUnread()) looks = Examine();
}

const Sprite::Looks& Sprite::Examined() const {
  if (!looks) looks = Examine();
  return *looks;
}

Sprite::Looks Sprite::Examine() const {
  Looks found;
  if (texture->PixelFormat() == Texture::Format::Rgba) {
    texture->Look([&](std::span<const std::uint8_t> pixels) { found = Examine(pixels); });
  }
  return found;
}

Sprite::Looks Sprite::Examine(std::span<const std::uint8_t> pixels) const {
  Looks found;
  if (pixels.empty()) return found;
  found.opaque = true;
  for (std::size_t at = 3; found.opaque && at < pixels.size(); at += Image::kChannels) {
    found.opaque = pixels[at] == 255;
  }
  const glm::ivec2 whole(texture->Width(), texture->Height());
  if (!found.opaque) found.visible = VisiblePart(pixels, whole);
  if (found.opaque) {
    found.plainBottom = PlainBottomOf(pixels, whole);
    const std::uint8_t* corner = &pixels[std::size_t(whole.y - 1) * whole.x * Image::kChannels];
    found.bottomColor = Color::Bytes(corner[0], corner[1], corner[2], corner[3]);
  }

  const glm::ivec2 from(Vec2(border.left, border.top) * pixelsPerUnit);
  const glm::ivec2 to = whole - glm::ivec2(Vec2(border.right, border.bottom) * pixelsPerUnit);
  if (from.x < 0 || from.y < 0 || from.x >= to.x || from.y >= to.y || to.x > whole.x || to.y > whole.y) return found;
  const auto pixelAt = [&](int x, int y) { return &pixels[(std::size_t(y) * whole.x + x) * Image::kChannels]; };
  const std::uint8_t* first = pixelAt(from.x, from.y);
  for (int y = from.y; y < to.y; ++y) {
    for (int x = from.x; x < to.x; ++x) {
      if (std::memcmp(pixelAt(x, y), first, Image::kChannels) != 0) return found;
    }
  }
  found.plainCenter = first[3] == 255;
  found.centerColor = Vec4(first[0], first[1], first[2], first[3]) / 255.0f;
  return found;
}

SpritePtr Sprite::Find(std::string_view name) {
  // Large pictures, such as backgrounds, live only while something shows them: each takes megabytes on the GPU.
  constexpr std::size_t kKeptPixels = std::size_t{512} * 512;
  struct Cached {
    SpritePtr kept;
    std::weak_ptr<const Sprite> alive;
    /// It was damaged, and that was logged once.
    bool failed = false;
  };
  static std::map<std::string, Cached, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) {
    if (found->second.failed) return nullptr;
    if (SpritePtr sprite = found->second.alive.lock()) return sprite;
  }
  if (!StaysInsideArt(name)) return nullptr;
  const std::filesystem::path file = UiContent::Folder() / "art" / (std::string(name) + ".png");
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return nullptr;
  SpritePtr sprite = Load(name, file);
  const bool small = sprite && std::size_t(sprite->texture->Width()) * sprite->texture->Height() <= kKeptPixels;
  loaded.insert_or_assign(std::string(name),
                          Cached{.kept = small ? sprite : nullptr, .alive = sprite, .failed = !sprite});
  return sprite;
}

SpritePtr Sprite::Get(std::string_view name) {
  SpritePtr sprite = Find(name);
  if (!sprite) Log::Error(fmt::format("No sprite named {}", name));
  return sprite;
}

SpritePtr Sprite::FromImage(Image image, std::string name, Insets border, float pixelsPerUnit) {
  auto texture = std::make_shared<Texture>(std::move(image), TextureOptions{.mipmaps = true});
  return std::make_shared<Sprite>(std::move(texture), std::move(name), border, pixelsPerUnit);
}

SpritePtr Sprite::FromPng(std::string png, std::string name) {
  // Decoded only when first looked at or drawn: a list may ask for many more pictures than it shows.
  const auto [width, height] = Image::ReadSize(png, name);
  auto texture = std::make_shared<Texture>(
      width, height,
      [png = std::make_shared<const std::string>(std::move(png)), name] { return Image::DecodePng(*png, name); },
      ShownDetail(kPixelsPerUnit), TextureOptions{.mipmaps = true});
  return std::make_shared<Sprite>(std::move(texture), std::move(name), Insets{}, kPixelsPerUnit);
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  return texture ? std::make_shared<Sprite>(std::move(texture), std::move(name), Insets{}, 1.0f) : nullptr;
}

float Sprite::AlphaAt(Vec2 fraction) const {
  const Vec2 whole(texture->Width(), texture->Height());
  const Vec2 pixel = glm::clamp(Vec2(fraction.x, 1 - fraction.y) * whole, Vec2(0), whole - 1.0f);
  return texture->AlphaAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

}  // namespace Pelmar::Engine
