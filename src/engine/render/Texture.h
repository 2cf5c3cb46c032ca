#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"
#include "engine/render/AlphaPlane.h"
#include "engine/render/gl/GpuObject.h"

namespace Pelmar::Engine {

class AssetSource;

struct TextureOptions {
  /// Off for palettes, whose neighbouring cells must not mix.
  bool smooth = true;
  bool repeat = false;
  /// For pictures that are drawn at less than half their size.
  bool mipmaps = false;
  /// One of many small pictures, such as a list's portraits: it rests too (see Rest), and so do its mipmaps.
  bool restsThoughSmall = false;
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
  /// A picture of this size that can be read, such as a file, and is read only when first needed: for a look at its
  /// pixels, a hit test or the GPU's copy. From then on as after KeepOnlyAlpha.
  Texture(int columns, int rows, std::function<Image()> read, std::function<float()> texelsPerPixel = {},
          TextureOptions textureOptions = {});
  /// The same, read a row at a time, so that only the GPU's copy is ever held whole: often a fraction of the picture.
  Texture(int columns, int rows, Image::RowReader read, std::function<float()> texelsPerPixel = {},
          TextureOptions textureOptions = {});
  virtual ~Texture();

  /// For `source.Load<Texture>("file.png")`. Throws an error that names the file.
  static std::shared_ptr<Texture> Load(AssetSource& source, std::string_view file);
  /// Decodes a PNG file's bytes. Once the GPU has the picture, memory keeps only them, a fraction of its size, and its
  /// alpha, as after KeepOnlyAlpha. Throws AssetError, which mentions `name`.
  static std::shared_ptr<Texture> FromPng(std::string png, std::string_view name, TextureOptions textureOptions = {},
                                          std::function<float()> texelsPerPixel = {});

  int Width() const { return width; }
  int Height() const { return height; }
  Format PixelFormat() const { return format; }
  /// Empty once a picture that can be read again is on the GPU: see Copy().
  std::span<const std::uint8_t> Pixels() const { return pixels; }
  /// Shows `examine` the pixels a row at a time, from the top, read if need be; should reading fail part way, it is
  /// shown a clear picture from row 0 again. What is read for this is kept as the GPU's copy will have it, until
  /// LetGoOfLooks().
  void Look(const std::function<void(int row, std::span<const std::uint8_t> pixels)>& examine) const;
  /// Lets go of the pictures that Look() read and that were not sent to the GPU since. Once a frame.
  static void LetGoOfLooks();
  using Examiner = std::function<void(int row, std::span<const std::uint8_t> pixels)>;
  /// For pictures about to be shown, such as those of a screen that opens in a moment: each one that NeedsGpuCopy() is
  /// read on another thread, one after another, as Look() would read it, and shows its rows to its examiner, if any,
  /// there. Whatever
  /// needs one of them then waits for it, if it isn't read yet.
  static void ReadAhead(std::vector<std::pair<std::shared_ptr<const Texture>, Examiner>> pictures);
  /// Waits for ReadAhead(), if it has this picture, and learns what it read. True once a ReadAhead() has shown the
  /// whole picture to its examiner. Its GPU copy waits for the picture to be drawn: a list's looks are asked for
  /// pictures that scroll into view only later.
  bool FinishReadAhead() const;
  bool IsReadingAhead() const { return ahead != nullptr; }
  /// It can be read, and hasn't been yet.
  bool IsUnread() const { return readAgain && !alphasKnown && pixels.empty(); }
  /// It can be read, and the GPU has no copy, nor one at rest, nor is one waiting to be sent.
  bool NeedsGpuCopy() const {
    return readAgain && pixels.empty() && !gpuTexture.Exists() && rested.empty() && forGpu.Empty();
  }
  /// The picture, read again if need be. Empty for an Alpha texture.
  Image Copy() const;
  /// 0 to 1; 0 outside the picture.
  float AlphaAt(int x, int y) const;

  /// For a picture that can be read again, such as a file: from now on memory keeps only its alpha, for hit tests
  /// (none when it is opaque), and `readAgain` gives the pixels back whenever the GPU's copy is made.
  /// `texelsPerPixel`, asked whenever it is drawn, says how many of its pixels a screen pixel spans where the picture
  /// is shown at its own size: the GPU's copy keeps no more detail than that, unless DrawnAt asks for more.
  void KeepOnlyAlpha(std::function<Image()> readAgain, std::function<float()> texelsPerPixel = {});
  /// The same, but the pixels stay until the GPU's copy is first made from them, so that they are decoded only once.
  void KeepOnlyAlphaOnceSent(std::function<Image()> readAgain, std::function<float()> texelsPerPixel = {});
  void KeepOnlyAlphaOnceSent(Image::RowReader readAgain, std::function<float()> texelsPerPixel = {});

  /// Replaces a rectangle with tightly packed rows. Throws std::out_of_range unless it and the bytes fit.
  void Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> bytes);

  /// For a large picture that is not shown for a while, such as a hidden screen's background: the GPU's copy is read
  /// back and kept deflated, a fraction of its size, and sent again when next bound, without reading the file. Its
  /// mipmaps are made again from the first level, as they were made when it was first sent. Gives the bytes read back:
  /// none if it did not rest.
  std::size_t Rest() const;
  bool IsResting() const { return !rested.empty(); }

  /// For drawing code, before Bind: it is drawn where a screen pixel spans this many of its pixels.
  void DrawnAt(float texelsPerPixel) const {
    if (!std::isfinite(firstDrawn)) firstDrawn = texelsPerPixel;
    finest = std::min(finest, texelsPerPixel);
    coarsest = std::max(coarsest, texelsPerPixel);
  }
  /// For drawing code: brings the GPU's copy up to date and binds it to the texture unit.
  virtual void Bind(int unit = 0) const;
  /// Changes whenever its pixels or the GPU's copy of them do; no two textures share one.
  std::uint64_t Revision() const { return revision; }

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
  /// The picture's rows, from memory or read, shown to `examine` (which may be empty) and made into the GPU's copy,
  /// premultiplied and as large as SentSize(). A clear picture, with the failure logged, when it can't be read.
  Image ReadForGpu(const Examiner& examine) const;
  /// How many times the picture is halved on its way to a GPU copy of `size`.
  int Halvings(glm::ivec2 size) const;
  /// Kept, as Look() keeps what it reads, until it is sent or LetGoOfLooks().
  void KeepForGpu(Image picture) const;
  /// On the way to the GPU: what was read ahead, if it is still held and of the size wanted now, is kept for it.
  void TakeReadAhead() const;
  void LearnAlphas(std::span<const std::uint8_t> straight) const;
  /// The size of the GPU's copy of a picture read again.
  glm::ivec2 SentSize() const;
  /// Wherever it was drawn, the GPU's copy was sampled from its first level alone.
  bool OnlyFirstLevelShown() const;
  /// A whole premultiplied picture made as large as SentSize().
  Image Fitted(Image whole) const;

  int width;
  int height;
  Format format = Format::Rgba;
  TextureOptions options;
  mutable std::vector<std::uint8_t> pixels;
  Image::RowReader readAgain;
  std::function<float()> detail;
  /// The fewest texels to a screen pixel that it was drawn at, and those where it was first drawn.
  mutable float finest = std::numeric_limits<float>::infinity();
  mutable float firstDrawn = std::numeric_limits<float>::infinity();
  /// The most texels to a screen pixel that it was drawn at.
  mutable float coarsest = 0;
  /// The GPU's copy of a picture read again has its mipmaps.
  mutable bool mipmapped = false;
  /// The GPU's copy of a picture read again, which may be smaller.
  mutable glm::ivec2 sent{0};
  /// Once only the GPU has the pixels.
  mutable AlphaPlane alphas;
  mutable bool alphasKnown = false;
  /// Read by Look(), premultiplied and as large as the GPU's copy will be.
  mutable Image forGpu;
  /// The textures whose Look() holds a picture that the GPU hasn't had yet.
  static std::vector<const Texture*>& Lookers();
  struct ReadingAhead;
  /// What was read ahead and not yet asked for. Never destroyed, as Lookers() isn't.
  static std::vector<std::weak_ptr<ReadingAhead>>& WaitingAhead();
  mutable std::shared_ptr<ReadingAhead> ahead;
  mutable bool readAhead = false;
  /// The GPU's copy, deflated, while it rests; of the size `sent`.
  mutable std::vector<std::uint8_t> rested;
  mutable int staleFrom = 0;
  mutable int staleTo = 0;
  mutable std::uint64_t revision = NextRevision();
  static std::uint64_t NextRevision();
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace Pelmar::Engine
