#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetSource.h"

namespace Pelmar::Engine {
namespace {

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
  std::vector<std::uint8_t> result(straight.begin(), straight.end());
  for (std::size_t at = 0; at < result.size(); at += Image::kChannels) {
    const unsigned alpha = result[at + 3];
    if (alpha == 255) continue;
    for (std::size_t i = at; i < at + 3; ++i) result[i] = static_cast<std::uint8_t>((result[i] * alpha + 127) / 255);
  }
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

float Texture::AlphaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
  return pixels[(static_cast<std::size_t>(y) * width + x + 1) * BytesPerPixel() - 1] / 255.0f;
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
  BindStorage();
  if (staleFrom < staleTo) SendStaleRows();
  glActiveTexture(GL_TEXTURE0);
}

void Texture::BindStorage() const {
  const bool existed = gpuTexture.Exists();
  glBindTexture(GL_TEXTURE_2D, gpuTexture.Name());
  if (existed) return;

  const bool rgba = format == Format::Rgba;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
               nullptr);
  if (!rgba) {
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  staleFrom = 0;
  staleTo = pixels.empty() ? 0 : height;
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

}  // namespace Pelmar::Engine
