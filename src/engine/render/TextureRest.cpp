#include <GLES3/gl3.h>
#include <zlib.h>

#include <algorithm>
#include <utility>

#include "engine/render/PictureFitting.h"
#include "engine/render/Texture.h"

namespace Pelmar::Engine {
namespace {

/// The bound read framebuffer's pixels, deflated a strip at a time, so that the whole picture is never held twice.
/// Empty if it fails.
std::vector<std::uint8_t> ReadDeflated(glm::ivec2 size) {
  constexpr int kStripRows = 32;
  // The fastest level: a background's smooth stretches shrink well enough at it.
  z_stream stream{};
  if (deflateInit(&stream, 1) != Z_OK) return {};
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(size.x) * kStripRows * Image::kChannels);
  std::vector<std::uint8_t> result;
  bool failed = false;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  for (int y = 0; y < size.y && !failed; y += kStripRows) {
    const int rows = std::min(kStripRows, size.y - y);
    glReadPixels(0, y, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    stream.next_in = strip.data();
    stream.avail_in = static_cast<uInt>(static_cast<std::size_t>(size.x) * rows * Image::kChannels);
    const int flush = y + rows >= size.y ? Z_FINISH : Z_NO_FLUSH;
    do {
      constexpr std::size_t kGrowth = 64 << 10;
      const std::size_t used = result.size();
      result.resize(used + kGrowth);
      stream.next_out = result.data() + used;
      stream.avail_out = kGrowth;
      failed = deflate(&stream, flush) == Z_STREAM_ERROR;
      result.resize(used + kGrowth - stream.avail_out);
    } while (stream.avail_out == 0 && !failed);
  }
  deflateEnd(&stream);
  if (failed) return {};
  result.shrink_to_fit();
  return result;
}

/// Empty unless it inflates to exactly a picture of this size.
Image Inflated(const std::vector<std::uint8_t>& deflated, glm::ivec2 size) {
  Image picture(size.x, size.y);
  uLongf length = picture.pixels.size();
  if (deflated.empty() || uncompress(picture.pixels.data(), &length, deflated.data(), deflated.size()) != Z_OK ||
      length != picture.pixels.size()) {
    return {};
  }
  return picture;
}

}  // namespace

void Texture::SendReadAgain() const {
  TakeReadAhead();
  Image picture;
  if (!rested.empty()) {
    if (sent == SentSize()) picture = Inflated(std::exchange(rested, {}), sent);
    rested = {};
  }
  if (picture.Empty() && !forGpu.Empty()) {
    picture = std::exchange(forGpu, Image());
    std::erase(Lookers(), this);
  }
  // It may have been looked at before it was first drawn, or drawn larger, or in a window that grew since.
  if (picture.width == width && picture.height == height) picture = Fitted(std::move(picture));
  if (picture.Empty() || glm::ivec2(picture.width, picture.height) != SentSize()) picture = ReadForGpu({});
  sent = {picture.width, picture.height};
  // A picture drawn no smaller than its copy, as a background or a button is, never reaches its mipmaps, and without a
  // GPU, sampling one that has them costs more at each pixel. Told before the picture arrives, the GPU makes room for
  // its first level only.
  mipmapped = options.mipmaps && !OnlyFirstLevelShown();
  if (options.mipmaps && !mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.smooth ? GL_LINEAR : GL_NEAREST);
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.pixels.data());
  if (mipmapped) SendMipmaps(std::move(picture));
  staleFrom = staleTo = 0;
}

std::size_t Texture::Rest() const {
  // A small picture costs little to keep, unless there are many of them.
  constexpr int kRestedPixels = 256 * 256;
  const bool worth = options.restsThoughSmall || sent.x * sent.y >= kRestedPixels;
  if (!readAgain || format != Format::Rgba || !gpuTexture.Exists() || !worth || !rested.empty()) return 0;
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpuTexture.Name(), 0);
  if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) rested = ReadDeflated(sent);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glDeleteFramebuffers(1, &framebuffer);
  if (!rested.empty()) gpuTexture.Release();
  return static_cast<std::size_t>(sent.x) * sent.y * Image::kChannels;
}

}  // namespace Pelmar::Engine
