#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"
#include "engine/render/PictureFitting.h"

namespace Pelmar::Engine {
namespace {

/// Between these many of a picture's pixels to a screen pixel, the GPU filters it from its full size (the drawing's
/// bias keeps the next mipmap away until 1.8), and a copy resampled to the size it is shown at looks the same.
constexpr float kResampledFrom = 1.25f;
constexpr float kResampledUpTo = 1.8f;
/// Drawn at fewer of the GPU copy's texels than this to a screen pixel, it is sampled from its first level only: the
/// drawing's bias keeps the next one away until 1.8.
constexpr float kFirstLevelOnlyBelow = 1.7f;

/// Drawn this much larger than at its own size, it is a picture whose GPU copy keeps all its detail.
constexpr float kEnlarged = 1.02f;

}  // namespace

/// The textures whose Look() holds a picture that the GPU hasn't had yet. Never destroyed: textures held by other
/// statics may go after it at exit, and each takes itself off this list.
std::vector<const Texture*>& Texture::Lookers() {
  static auto* lookers = new std::vector<const Texture*>();
  return *lookers;
}

Texture::Texture(Image image, TextureOptions textureOptions)
    : width(image.width), height(image.height), options(textureOptions), pixels(std::move(image.pixels)) {}

Texture::Texture(int columns, int rows, Format pixelFormat, TextureOptions textureOptions)
    : width(columns), height(rows), format(pixelFormat), options(textureOptions) {
  pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(int columns, int rows, std::function<Image()> read, std::function<float()> texelsPerPixel,
                 TextureOptions textureOptions)
    : Texture(columns, rows, RowsOf(std::move(read)), std::move(texelsPerPixel), textureOptions) {}

Texture::Texture(int columns, int rows, Image::RowReader read, std::function<float()> texelsPerPixel,
                 TextureOptions textureOptions)
    : width(columns),
      height(rows),
      options(textureOptions),
      readAgain(std::move(read)),
      detail(std::move(texelsPerPixel)) {}

Texture::Texture(int columns, int rows) : width(columns), height(rows) {}

Texture::~Texture() {
  if (!forGpu.Empty()) std::erase(Lookers(), this);
}

TexturePtr Texture::Load(AssetSource& source, std::string_view file) { return FromPng(source.Read(file), file); }

TexturePtr Texture::FromPng(std::string png, std::string_view name, TextureOptions textureOptions,
                            std::function<float()> texelsPerPixel) {
  auto texture = std::make_shared<Texture>(Image::DecodePng(png, name), textureOptions);
  texture->KeepOnlyAlphaOnceSent([png = std::make_shared<const std::string>(std::move(png)), name = std::string(name)](
                                     const Image::RowTaker& take) { Image::DecodePngRows(*png, name, take); },
                                 std::move(texelsPerPixel));
  return texture;
}

Image Texture::Copy() const {
  if (format != Format::Rgba) return {};
  if (pixels.empty() && !readAgain) return {};
  if (pixels.empty()) {
    Image whole(width, height);
    int y = 0;
    readAgain([&](std::span<const std::uint8_t> row) {
      if (y >= height || row.size() != static_cast<std::size_t>(width) * Image::kChannels) {
        throw std::runtime_error("it changed its size");
      }
      std::ranges::copy(row, whole.At(0, y++));
    });
    return whole;
  }
  Image image;
  image.width = width;
  image.height = height;
  image.pixels = pixels;
  return image;
}

float Texture::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const std::size_t at = static_cast<std::size_t>(y) * width + x;
  if (!pixels.empty()) return pixels[(at + 1) * BytesPerPixel() - 1] / 255.0f;
  if (IsUnread()) FinishReadAhead();
  if (IsUnread()) Look([](int, std::span<const std::uint8_t>) {});
  return alphas.At(x, y) / 255.0f;
}

void Texture::Look(const std::function<void(int, std::span<const std::uint8_t>)>& examine) const {
  if (!pixels.empty() || !readAgain) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
    for (int y = 0; y < height && !pixels.empty(); ++y) examine(y, std::span(pixels).subspan(y * rowBytes, rowBytes));
    return;
  }
  KeepForGpu(ReadForGpu(examine));
}

void Texture::KeepForGpu(Image picture) const {
  std::vector<const Texture*>& lookers = Lookers();
  if (forGpu.Empty()) lookers.push_back(this);
  // Kept as the GPU will have it, often a fraction of the whole.
  forGpu = std::move(picture);
  // A screen's pictures are looked at before any is drawn, and all of them at once would make a peak of memory:
  // beyond a few, the oldest are read once more when drawn.
  std::size_t kept = 0;
  for (const Texture* texture : lookers) kept += texture->forGpu.pixels.size();
  constexpr std::size_t kKeptBytes = 10 << 20;
  while (kept > kKeptBytes && lookers.size() > 1) {
    kept -= lookers.front()->forGpu.pixels.size();
    lookers.front()->forGpu = Image();
    lookers.erase(lookers.begin());
  }
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes) {
  const std::size_t rowBytes = static_cast<std::size_t>(columns) * BytesPerPixel();
  const bool inside = x >= 0 && y >= 0 && columns >= 0 && rows >= 0 && columns <= width - x && rows <= height - y;
  if (!inside || pixels.empty() || bytes.size() < rowBytes * rows) {
    throw std::out_of_range("The update does not fit the texture");
  }
  for (int row = 0; row < rows; ++row) {
    const std::size_t start = (static_cast<std::size_t>(y + row) * width + x) * BytesPerPixel();
    std::copy_n(bytes.data() + row * rowBytes, rowBytes, pixels.data() + start);
  }
  staleFrom = staleFrom < staleTo ? std::min(staleFrom, y) : y;
  staleTo = std::max(staleTo, y + rows);
  revision = NextRevision();
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A window that grew, or a picture drawn larger than before, may show more detail than the GPU's copy has.
  if (readAgain && gpuTexture.Exists() && SentSize().x > sent.x) gpuTexture.Release();
  // Drawn smaller than before, it may need the mipmaps that were left out.
  if (readAgain && gpuTexture.Exists() && options.mipmaps && !mipmapped && !OnlyFirstLevelShown()) {
    gpuTexture.Release();
  }
  BindStorage();
  if (staleFrom < staleTo) SendStaleRows();
  glActiveTexture(GL_TEXTURE0);
}

glm::ivec2 Texture::SentSize() const {
  // Without a measure of its own, a picture is taken to be shown as it was first drawn.
  const float natural = detail ? detail() : std::isfinite(firstDrawn) ? firstDrawn : 1;
  glm::ivec2 size(width, height);
  float rest = natural;
  // Halving keeps what the GPU shows: it would sample a mipmap at least that small. Without mipmaps it samples the
  // whole picture however small it is drawn.
  for (; options.mipmaps && rest >= 2 && size.x > 1 && size.y > 1; rest /= 2) size = glm::max(size / 2, 1);
  const bool resampled = rest >= kResampledFrom && (rest < kResampledUpTo || !options.mipmaps) && !options.repeat &&
                         finest * kEnlarged >= natural && size.x * size.y >= kResampledPixels;
  return resampled ? glm::ivec2(glm::round(Vec2(size) / rest)) : size;
}

std::uint64_t Texture::NextRevision() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void Texture::BindStorage() const {
  const bool existed = gpuTexture.Exists();
  glBindTexture(GL_TEXTURE_2D, gpuTexture.Name());
  if (existed) return;
  revision = NextRevision();

  const bool rgba = format == Format::Rgba;
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (readAgain) {
    SendReadAgain();
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  if (!rgba) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  staleFrom = 0;
  staleTo = pixels.empty() ? 0 : height;
}

int Texture::Halvings(glm::ivec2 size) const {
  int halvings = 0;
  for (glm::ivec2 level(width, height);
       options.mipmaps && level.x / 2 >= size.x && level.y / 2 >= size.y && level.x > 1 && level.y > 1; level /= 2) {
    ++halvings;
  }
  return halvings;
}

Image Texture::ReadForGpu(const Examiner& examine) const {
  const glm::ivec2 size = SentSize();
  const int halvings = Halvings(size);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * Image::kChannels;
  const auto fit = [&](const Image::RowReader& rows) {
    AlphaPlane learnt(width);
    Image picture = FitRows(rows, {width, height}, halvings, size, examine, alphasKnown ? nullptr : &learnt);
    if (!alphasKnown) {
      alphas = std::move(learnt);
      alphasKnown = true;
    }
    return picture;
  };
  if (!pixels.empty()) {
    const std::vector<std::uint8_t> whole = std::exchange(pixels, {});
    return fit([&](const Image::RowTaker& take) {
      for (int y = 0; y < height; ++y) take(std::span(whole).subspan(y * rowBytes, rowBytes));
    });
  }
  try {
    return fit(readAgain);
  } catch (const std::exception& error) {
    Log::Error(fmt::format("A picture could not be read: {}", error.what()));
  }
  const std::vector<std::uint8_t> clear(rowBytes);
  return fit([&](const Image::RowTaker& take) {
    for (int y = 0; y < height; ++y) take(clear);
  });
}

bool Texture::OnlyFirstLevelShown() const {
  return coarsest > 0 && coarsest * static_cast<float>(sent.x) / static_cast<float>(width) < kFirstLevelOnlyBelow;
}

void Texture::SendStaleRows() const {
  const int rows = staleTo - staleFrom;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
  const auto stale = Pixels().subspan(staleFrom * rowBytes, rows * rowBytes);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format == Format::Rgba) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(stale).data());
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleFrom, width, rows, GL_RED, GL_UNSIGNED_BYTE, stale.data());
  }
  if (options.mipmaps && format == Format::Rgba) {
    Image whole;
    whole.width = width;
    whole.height = height;
    whole.pixels = Premultiplied(pixels);
    SendMipmaps(std::move(whole));
  } else if (options.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  staleFrom = staleTo = 0;
}

void Texture::LearnAlphas(std::span<const std::uint8_t> straight) const {
  alphas = AlphaPlane(straight, width);
  alphasKnown = true;
}

void Texture::KeepOnlyAlphaOnceSent(std::function<Image()> read, std::function<float()> texelsPerPixel) {
  KeepOnlyAlphaOnceSent(RowsOf(std::move(read)), std::move(texelsPerPixel));
}

void Texture::KeepOnlyAlphaOnceSent(Image::RowReader read, std::function<float()> texelsPerPixel) {
  if (format != Format::Rgba || pixels.empty() || gpuTexture.Exists()) return;
  readAgain = std::move(read);
  detail = std::move(texelsPerPixel);
}

void Texture::KeepOnlyAlpha(std::function<Image()> read, std::function<float()> texelsPerPixel) {
  if (format != Format::Rgba || pixels.empty()) return;
  LearnAlphas(pixels);
  std::vector<std::uint8_t>().swap(pixels);
  readAgain = RowsOf(std::move(read));
  detail = std::move(texelsPerPixel);
}

}  // namespace Pelmar::Engine
