#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"

namespace Pelmar::Engine {
namespace {

void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::size_t at = 0; at < pixels.size(); at += Image::kChannels) {
    const unsigned alpha = pixels[at + 3];
    if (alpha == 255) continue;
    for (std::size_t i = at; i < at + 3; ++i) pixels[i] = static_cast<std::uint8_t>((pixels[i] * alpha + 127) / 255);
  }
}

/// Each pixel the mean of four, as the first step of a mipmap chain would be. An odd last row or column is dropped.
Image Halved(const Image& whole) {
  Image half(whole.width / 2, whole.height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = whole.At(0, 2 * y);
    const std::uint8_t* lower = whole.At(0, 2 * y + 1);
    std::uint8_t* to = half.At(0, y);
    for (int x = 0; x < half.width * Image::kChannels; ++x) {
      const int from = (x / Image::kChannels) * 2 * Image::kChannels + x % Image::kChannels;
      to[x] = static_cast<std::uint8_t>(
          (upper[from] + upper[from + Image::kChannels] + lower[from] + lower[from + Image::kChannels] + 2) / 4);
    }
  }
  return half;
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
  std::vector<std::uint8_t> result(straight.begin(), straight.end());
  Premultiply(result);
  return result;
}

}  // namespace

Texture::Texture(Image image, TextureOptions textureOptions)
    : width(image.width), height(image.height), options(textureOptions), pixels(std::move(image.pixels)) {}

Texture::Texture(int columns, int rows, Format pixelFormat, TextureOptions textureOptions)
    : width(columns), height(rows), format(pixelFormat), options(textureOptions) {
  pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::Texture(int columns, int rows) : width(columns), height(rows) {}

Texture::~Texture() = default;

TexturePtr Texture::Load(AssetSource& source, std::string_view file) {
  return std::make_shared<Texture>(Image::DecodePng(source.Read(file), file));
}

Image Texture::Copy() const {
  if (format != Format::Rgba) return {};
  if (pixels.empty()) return readAgain ? readAgain() : Image{};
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
  if (opaque) return 1;
  return at < alphas.size() ? alphas[at] / 255.0f : 0;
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
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A window that grew may show more detail than the GPU's copy has.
  if (readAgain && gpuTexture.Exists() && AllowedShrink() < shrink) gpuTexture.Release();
  BindStorage();
  if (staleFrom < staleTo) SendStaleRows();
  glActiveTexture(GL_TEXTURE0);
}

int Texture::AllowedShrink() const { return allowedShrink ? std::max(allowedShrink(), 1) : 1; }

void Texture::BindStorage() const {
  const bool existed = gpuTexture.Exists();
  glBindTexture(GL_TEXTURE_2D, gpuTexture.Name());
  if (existed) return;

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

void Texture::SendReadAgain() const {
  Image picture;
  try {
    picture = readAgain();
    if (picture.width != width || picture.height != height) throw std::runtime_error("it changed its size");
  } catch (const std::exception& error) {
    Log::Error(fmt::format("A picture could not be read again: {}", error.what()));
    picture = Image(width, height);
  }
  Premultiply(picture.pixels);
  shrink = 1;
  for (const int most = AllowedShrink(); shrink * 2 <= most && picture.width > 1 && picture.height > 1;) {
    picture = Halved(picture);
    shrink *= 2;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  staleFrom = staleTo = 0;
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
  if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  staleFrom = staleTo = 0;
}

void Texture::KeepOnlyAlpha(std::function<Image()> read, std::function<int()> shrinkAllowed) {
  if (format != Format::Rgba || pixels.empty()) return;
  const std::size_t count = pixels.size() / Image::kChannels;
  std::vector<std::uint8_t> kept(count);
  opaque = true;
  for (std::size_t at = 0; at < count; ++at) {
    kept[at] = pixels[at * Image::kChannels + 3];
    opaque = opaque && kept[at] == 255;
  }
  alphas = opaque ? std::vector<std::uint8_t>() : std::move(kept);
  std::vector<std::uint8_t>().swap(pixels);
  readAgain = std::move(read);
  allowedShrink = std::move(shrinkAllowed);
}

}  // namespace Pelmar::Engine
