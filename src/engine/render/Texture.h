#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/render/gl/GpuObject.h"

namespace Pelmar::Engine {

class AssetSource;

struct TextureOptions {
  /// Off for palettes, whose neighbouring cells must not mix.
  bool smooth = true;
  bool repeat = false;
  /// For pictures that are drawn at less than half their size.
  bool mipmaps = false;
};

/// A picture to draw with, kept in memory and sent to the GPU when first drawn. Rows run from the top, and so does v.
/// The pixels here have straight alpha; shaders sample them premultiplied, so that edges get no dark fringe.
class Texture {
 public:
  /// Alpha is one byte a pixel and draws as white.
  enum class Format { Rgba, Alpha };

  explicit Texture(Image image, TextureOptions textureOptions = {});
  /// Transparent all over.
  Texture(int columns, int rows, Format pixelFormat, TextureOptions textureOptions = {});
  virtual ~Texture();

  /// For `source.Load<Texture>("file.png")`. Throws an error that names the file.
  static std::shared_ptr<Texture> Load(AssetSource& source, std::string_view file);

  int Width() const { return width; }
  int Height() const { return height; }
  Format PixelFormat() const { return format; }
  /// Empty once a picture that can be read again is on the GPU: see Copy().
  std::span<const std::uint8_t> Pixels() const { return pixels; }
  /// The picture, read again if need be. Empty for an Alpha texture.
  Image Copy() const;
  /// 0 to 1; 0 outside the picture.
  float AlphaAt(int x, int y) const;

  /// For a picture that can be read again, such as a file: from now on memory keeps only its alpha, for hit tests
  /// (none when it is opaque), and `readAgain` gives the pixels back whenever the GPU's copy is made.
  /// `shrinkAllowed`, asked whenever it is drawn, says by how much smaller (a power of two) that copy may be, for a
  /// screen that shows less detail than the picture has.
  void KeepOnlyAlpha(std::function<Image()> readAgain, std::function<int()> shrinkAllowed = {});

  /// Replaces a rectangle with tightly packed rows. Throws std::out_of_range unless it and the bytes fit.
  void Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes);

  /// For drawing code: brings the GPU's copy up to date and binds it to the texture unit.
  virtual void Bind(int unit = 0) const;

 protected:
  /// Without pixels in memory.
  Texture(int columns, int rows);
  /// Makes the GPU's copy if there is none, and binds it to the active unit.
  void BindStorage() const;

  mutable Gl::GpuObject gpuTexture{Gl::GpuObject::Kind::Texture};

 private:
  int BytesPerPixel() const { return format == Format::Rgba ? Image::kChannels : 1; }
  void SendStaleRows() const;
  void SendReadAgain() const;
  int AllowedShrink() const;

  int width;
  int height;
  Format format = Format::Rgba;
  TextureOptions options;
  mutable std::vector<std::uint8_t> pixels;
  std::function<Image()> readAgain;
  std::function<int()> allowedShrink;
  /// How much smaller the GPU's copy of a picture read again is.
  mutable int shrink = 1;
  /// Once only the GPU has the pixels; empty for an opaque picture.
  std::vector<std::uint8_t> alphas;
  bool opaque = false;
  mutable int staleFrom = 0;
  mutable int staleTo = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Pelmar::Engine
