#include "engine/ui/Sprite.h"

#include <array>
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
        width, height, [file](const Image::RowTaker& take) { Image::LoadRows(file, take); }, ShownDetail(pixelsPerUnit),
        TextureOptions{.mipmaps = true});
    return std::make_shared<Sprite>(std::move(texture), std::string(name), Insets{side(0), side(1), side(2), side(3)},
                                    pixelsPerUnit);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("Sprite {}: {}", name, error.what()));
    return nullptr;
  }
}

}  // namespace

/// What the looks are gathered from, a row at a time from the top, so that the picture need never be whole in memory.
class Sprite::Survey {
 public:
  /// Enough for a picture as wide as the screen to be drawn in strips a few pixels wide.
  static constexpr int kMostBands = 128;
  /// Smaller pictures cost too little to be drawn in strips.
  static constexpr int kFewestBandedTexels = 256 * 256;
  /// A picture whose bands keep more than this share of the rows from the top to the bottom of what shows is drawn
  /// whole.
  static constexpr float kMostShown = 0.9f;

  Survey(glm::ivec2 size, glm::ivec2 centerFrom, glm::ivec2 centerTo)
      : whole(size),
        bandTexels(size.x * size.y < kFewestBandedTexels ? 0 : (size.x + kMostBands - 1) / kMostBands),
        from(centerFrom),
        to(centerTo),
        hasCenter(from.x >= 0 && from.y >= 0 && from.x < to.x && from.y < to.y && to.x <= whole.x && to.y <= whole.y) {}

  void Take(int y, std::span<const std::uint8_t> row) {
    if (y == 0) {
      found = Found{.left = whole.x};
      if (bandTexels > 0) found.bands.assign((whole.x + bandTexels - 1) / bandTexels, {whole.y, 0});
    }
    found.rows = y + 1;
    const auto pixelAt = [&](int x) { return &row[std::size_t(x) * Image::kChannels]; };
    int first = 0;
    while (first < whole.x && pixelAt(first)[3] == 0) ++first;
    if (first < whole.x) {
      int last = whole.x;
      while (pixelAt(last - 1)[3] == 0) --last;
      if (found.top < 0) found.top = y;
      found.bottom = y + 1;
      found.left = std::min(found.left, first);
      found.right = std::max(found.right, last);
      if (bandTexels > 0) TakeBands(y, first, last, pixelAt);
    }
    bool opaqueRow = true;
    for (int x = 0; x < whole.x && opaqueRow; ++x) opaqueRow = pixelAt(x)[3] == 255;
    found.opaque = found.opaque && opaqueRow;
    found.opaqueRows = opaqueRow ? found.opaqueRows + 1 : 0;
    // Plain rows only count in an opaque picture.
    bool same = found.opaque;
    for (int x = 1; x < whole.x && same; ++x) same = std::memcmp(pixelAt(x), pixelAt(0), Image::kChannels) == 0;
    std::copy_n(pixelAt(0), Image::kChannels, found.corner.begin());
    const bool continues = found.plainRows > 0 && std::ranges::equal(found.corner, found.plain);
    found.plainRows = !same ? 0 : continues ? found.plainRows + 1 : 1;
    found.plain = found.corner;
    if (!hasCenter || y < from.y || y >= to.y) return;
    if (y == from.y) std::copy_n(pixelAt(from.x), Image::kChannels, found.center.begin());
    for (int x = from.x; x < to.x && found.centerPlain; ++x) {
      found.centerPlain = std::memcmp(pixelAt(x), found.center.data(), Image::kChannels) == 0;
    }
  }

  Looks Result() const {
    Looks result;
    if (found.rows == 0) return result;
    result.opaque = found.opaque;
    result.opaqueBottom = static_cast<float>(found.opaqueRows) / static_cast<float>(whole.y);
    if (!result.opaque && found.top >= 0) {
      // Rows run from the top.
      result.visible = {Vec2(found.left, whole.y - found.bottom) / Vec2(whole),
                        Vec2(found.right, whole.y - found.top) / Vec2(whole)};
      result.columnWidth = static_cast<float>(bandTexels) / static_cast<float>(whole.x);
      int shown = 0;
      for (const glm::ivec2& rows : found.bands) {
        shown += std::max(0, rows.y - rows.x);
        result.columns.emplace_back(whole.y - rows.y, whole.y - rows.x);
        result.columns.back() /= static_cast<float>(whole.y);
      }
      // Strips that leave out little would cost more than they save.
      const auto visible = static_cast<float>(found.bottom - found.top) * static_cast<float>(found.bands.size());
      if (static_cast<float>(shown) > kMostShown * visible) result.columns.clear();
    }
    if (result.opaque) {
      result.plainBottom = static_cast<float>(found.plainRows) / static_cast<float>(whole.y);
      result.bottomColor = Color::Bytes(found.corner[0], found.corner[1], found.corner[2], found.corner[3]);
    }
    if (hasCenter && found.centerPlain) {
      const auto& first = found.center;
      result.plainCenter = first[3] == 255;
      result.centerColor = Vec4(first[0], first[1], first[2], first[3]) / 255.0f;
    }
    return result;
  }

 private:
  /// Widens the rows of each band that has a pixel between `first` and `last` that is not clear.
  template <typename PixelAt>
  void TakeBands(int y, int first, int last, const PixelAt& pixelAt) {
    for (int x = first; x < last; ++x) {
      if (pixelAt(x)[3] == 0) continue;
      glm::ivec2& rows = found.bands[static_cast<std::size_t>(x / bandTexels)];
      rows = {std::min(rows.x, y), y + 1};
      x = (x / bandTexels + 1) * bandTexels - 1;
    }
  }

  struct Found {
    int rows = 0;
    bool opaque = true;
    /// The first and last rows that are not clear all across, and the columns between which all else is clear.
    int top = -1, bottom = 0, left = 0, right = 0;
    /// Rows at the bottom so far that are all one colour, `plain`, and that are opaque all across.
    int plainRows = 0;
    int opaqueRows = 0;
    std::array<std::uint8_t, Image::kChannels> plain{};
    std::array<std::uint8_t, Image::kChannels> corner{};
    bool centerPlain = true;
    std::array<std::uint8_t, Image::kChannels> center{};
    /// For each band of columns, its first row that is not clear and the row after its last, from the top.
    std::vector<glm::ivec2> bands;
  };

  glm::ivec2 whole;
  int bandTexels;
  /// The part inside the border.
  glm::ivec2 from;
  glm::ivec2 to;
  bool hasCenter;
  Found found;
};

Sprite::Sprite(std::shared_ptr<Texture> picture, std::string spriteName, Insets sliceBorder, float perUnit)
    : texture(std::move(picture)),
      name(std::move(spriteName)),
      border(sliceBorder),
      pixelsPerUnit(perUnit),
      size(Vec2(texture->Width(), texture->Height()) / perUnit) {
  if (!texture->IsUnread()) looks = Examine();
}

const Sprite::Looks& Sprite::Examined() const {
  if (!looks && readingAhead && texture->FinishReadAhead()) looks = readingAhead->Result();
  readingAhead = nullptr;
  if (!looks) looks = Examine();
  return *looks;
}

std::shared_ptr<Sprite::Survey> Sprite::NewSurvey() const {
  const glm::ivec2 whole(texture->Width(), texture->Height());
  const glm::ivec2 from(Vec2(border.left, border.top) * pixelsPerUnit);
  const glm::ivec2 to = whole - glm::ivec2(Vec2(border.right, border.bottom) * pixelsPerUnit);
  return std::make_shared<Survey>(whole, from, to);
}

Sprite::Looks Sprite::Examine() const {
  if (texture->PixelFormat() != Texture::Format::Rgba) return {};
  const std::shared_ptr<Survey> survey = NewSurvey();
  texture->Look([&survey](int y, std::span<const std::uint8_t> row) { survey->Take(y, row); });
  return survey->Result();
}

void Sprite::ReadAhead(const std::vector<SpritePtr>& sprites) {
  std::vector<std::pair<std::shared_ptr<const Texture>, Texture::Examiner>> pictures;
  for (const SpritePtr& sprite : sprites) {
    const Texture* texture = sprite ? sprite->texture.get() : nullptr;
    if (!texture) continue;
    // Looks already learnt, as a list learns them for pictures it doesn't draw yet, leave only the GPU copy to read.
    const bool surveyed = !sprite->looks && !sprite->readingAhead && texture->IsUnread() &&
                          !texture->IsReadingAhead() && texture->PixelFormat() == Texture::Format::Rgba;
    if (!surveyed) {
      pictures.emplace_back(sprite->texture, nullptr);
      continue;
    }
    auto survey = sprite->NewSurvey();
    sprite->readingAhead = survey;
    pictures.emplace_back(sprite->texture,
                          [survey](int y, std::span<const std::uint8_t> row) { survey->Take(y, row); });
  }
  Texture::ReadAhead(std::move(pictures));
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
      [png = std::make_shared<const std::string>(std::move(png)), name](const Image::RowTaker& take) {
        Image::DecodePngRows(*png, name, take);
      },
      ShownDetail(kPixelsPerUnit), TextureOptions{.mipmaps = true, .restsThoughSmall = true});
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
