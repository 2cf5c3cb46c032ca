/*
 * Reads, writes and reshapes RGBA pictures, using libpng for the PNG format. DecodePng fills a
 * whole Image through libpng's simplified interface, while DecodePngRows first tries RowDecoder,
 * which holds a single row, and falls back on DecodePng for the kinds of picture RowDecoder
 * declines. ReadSize parses the header by itself, without libpng. The functions that take a path
 * get the bytes and pass them to those that work in memory.
 */
#include "engine/assets/Image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "base/Files.h"
#include "engine/assets/AssetError.h"

namespace Pelmar::Engine {
namespace {

// Frees what libpng allocated on every way out, exceptions included. Copies are forbidden because
// two would free the same memory.
struct Png : png_image {
  Png() : png_image{.version = PNG_IMAGE_VERSION} {}
  Png(const Png&) = delete;
  ~Png() { png_image_free(this); }
};

std::vector<std::uint8_t> WithoutAlpha(const std::vector<std::uint8_t>& pixels) {
  std::vector<std::uint8_t> rgb(pixels.size() / Image::kChannels * 3);
  // Pixel 2, for example, moves from byte 8 to byte 6, and its fourth byte is left behind.
  for (std::size_t i = 0; i < rgb.size() / 3; ++i) std::copy_n(&pixels[i * Image::kChannels], 3, &rgb[i * 3]);
  return rgb;
}

/// libpng's own reader, for reading a row at a time; it reports failures through a jump.
class RowDecoder {
 public:
  // `this` goes to libpng as the error pointer, which is how Failed finds the object to put its
  // message in.
  explicit RowDecoder(std::string_view pngBytes)
      : bytes(pngBytes),
        png(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &RowDecoder::Failed, &RowDecoder::Warned)),
        info(png ? png_create_info_struct(png) : nullptr) {}
  RowDecoder(const RowDecoder&) = delete;
  ~RowDecoder() { png_destroy_read_struct(&png, &info, nullptr); }

  /// False, with the reason in `message`, if the file is damaged. `streamed` is false if its kind of picture is one
  /// that only the whole-picture decoder turns into RGBA exactly as it should be; then no row was taken.
  bool Read(const Image::RowTaker& take, bool& streamed) {
    streamed = false;
    if (!png || !info) {
      message = "out of memory";
      return false;
    }
    // A libpng error in any later call comes back to this line with a nonzero value, after Failed
    // has stored the message. The jump runs no destructors, so the row buffer is a member and not
    // a local of this function.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, &RowDecoder::Supply);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (width > Image::kLongestSide || height > Image::kLongestSide) {
      message = "too large";
      return false;
    }
    // Eight-bit colour with alpha, unlaced, in sRGB or saying nothing of its gamma, as the art is: its rows are
    // already what the whole-picture decoder would make of them.
    png_fixed_point gamma = 0;
    // A file without a gamma passes, as does one whose gamma is the sRGB value. An sRGB chunk
    // settles it without looking at the gamma.
    const bool srgb = png_get_valid(png, info, PNG_INFO_sRGB) != 0 || png_get_gAMA_fixed(png, info, &gamma) == 0 ||
                      gamma == kSrgbGamma;
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || !srgb) {
      return true;
    }
    // Set before the first row is handed on, so the caller won't decode again and deliver rows
    // twice. If the file proves damaged further down, `take` has already had the rows above.
    streamed = true;
    row.resize(static_cast<std::size_t>(width) * Image::kChannels);
    for (png_uint_32 y = 0; y < height; ++y) {
      png_read_row(png, row.data(), nullptr);
      take(row);
    }
    // Reads the chunks after the last row, so that damage there is reported as well.
    png_read_end(png, nullptr);
    return true;
  }

  std::string message;

 private:
  // libpng's fixed point counts hundred-thousandths, so this is 0.45455, about 1/2.2.
  static constexpr png_fixed_point kSrgbGamma = 45455;

  static void Supply(png_structp png, png_bytep to, png_size_t count) {
    auto* self = static_cast<RowDecoder*>(png_get_io_ptr(png));
    // Compared with what is left and not by adding to `at`, so a huge count can't overflow; `at`
    // never passes the size, so the subtraction can't wrap.
    if (count > self->bytes.size() - self->at) png_error(png, "the file ends too soon");
    std::copy_n(self->bytes.data() + self->at, count, to);
    self->at += count;
  }
  static void Failed(png_structp png, png_const_charp reason) {
    static_cast<RowDecoder*>(png_get_error_ptr(png))->message = reason;
    // libpng requires that an error handler doesn't return, so this jumps back into Read.
    png_longjmp(png, 1);
  }
  // Given so that libpng doesn't use its default handler, which prints warnings.
  static void Warned(png_structp, png_const_charp) {}

  std::string_view bytes;
  std::size_t at = 0;
  png_structp png;
  png_infop info;
  std::vector<std::uint8_t> row;
};

/// The source columns (or rows) [first, last) that one of `count` new ones covers.
std::pair<int, int> Covered(int index, int count, int source) {
  // Shrinking 10 columns to 4 gives [0, 2), [2, 5), [5, 7) and [7, 10), with no gap or overlap.
  // When enlarging, the range may come out empty, so it is widened to one: for 2 columns made 4,
  // index 0 gives [0, 1).
  const int first = index * source / count;
  return {first, std::max(first + 1, (index + 1) * source / count)};
}

}  // namespace

Image::Image(int columns, int rows)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows * kChannels) {}

Image Image::DecodePng(std::string_view bytes, std::string_view name) {
  const auto failure = [name](std::string_view reason) {
    return AssetError(fmt::format("cannot read the picture {}: {}", name, reason));
  };
  Png png;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw failure(png.message);
  // Checked before the Image is made, since the header alone decides how much is allocated: at
  // most 8192 x 8192 x 4 bytes, or 256 MiB.
  if (png.width > kLongestSide || png.height > kLongestSide) throw failure("too large");
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw failure(png.message);
  return image;
}

Image Image::Load(const std::filesystem::path& file) { return DecodePng(Files::Read(file), file.string()); }

void Image::DecodePngRows(std::string_view bytes, std::string_view name, const RowTaker& take) {
  bool streamed = false;
  {
    RowDecoder decoder(bytes);
    if (!decoder.Read(take, streamed)) {
      throw AssetError(fmt::format("cannot read the picture {}: {}", name, decoder.message));
    }
  }
  if (streamed) return;
  // The row decoder took no rows, so the picture is decoded from the start. By now the block above
  // has released the decoder and its buffers.
  const Image whole = DecodePng(bytes, name);
  const std::size_t rowBytes = static_cast<std::size_t>(whole.width) * kChannels;
  for (int y = 0; y < whole.height; ++y) take(std::span(whole.pixels).subspan(y * rowBytes, rowBytes));
}

void Image::LoadRows(const std::filesystem::path& file, const RowTaker& take) {
  DecodePngRows(Files::Read(file), file.string(), take);
}

std::pair<int, int> Image::ReadSize(std::string_view bytes, std::string_view name) {
  // The signature, then the header chunk's length and name, then its width and height, each four bytes from the top.
  constexpr std::size_t kSizeAt = 16;
  constexpr std::array<unsigned char, 12> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
  const auto byte = [&bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const auto number = [&byte](std::size_t at) {
    // The highest byte is widened to unsigned before its shift, since a value of 128 or more would
    // not fit an int. The bytes 0, 0, 1, 44 give 256 + 44 = 300.
    return static_cast<std::uint32_t>(byte(at)) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
  };
  const bool png =
      bytes.size() >= kSizeAt + 8 &&
      std::equal(kStart.begin(), kStart.end(), bytes.begin(),
                 [](unsigned char wanted, char got) { return wanted == static_cast<unsigned char>(got); }) &&
      bytes.substr(12, 4) == "IHDR";
  if (!png) throw AssetError(fmt::format("cannot read the picture {}: no PNG header", name));
  const std::uint32_t width = number(kSizeAt), height = number(kSizeAt + 4);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) {
    throw AssetError(fmt::format("cannot read the picture {}: {} x {} pixels", name, width, height));
  }
  return {static_cast<int>(width), static_cast<int>(height)};
}

std::pair<int, int> Image::ReadSize(const std::filesystem::path& file) {
  // These 24 bytes reach just past the height, which is all that the other ReadSize looks at. A
  // missing or shorter file leaves fewer, and is refused there for having no PNG header.
  std::string head(24, '\0');
  std::ifstream stream(file, std::ios::binary);
  stream.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(stream.gcount()));
  return ReadSize(head, file.string());
}

std::string Image::EncodePng(Alpha alpha) const {
  Png png;
  png.width = width;
  png.height = height;
  png.format = alpha == Alpha::Keep ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png.flags = PNG_IMAGE_FLAG_FAST;  // photos are encoded in the middle of a frame
  const std::vector<std::uint8_t> rows = alpha == Alpha::Keep ? pixels : WithoutAlpha(pixels);
  // An upper bound for any picture of this size and format, so one write is enough; libpng then
  // puts the true length in `size`, and the buffer is cut to it.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (Empty() || !png_image_write_to_memory(&png, bytes.data(), &size, 0, rows.data(), 0, nullptr)) {
    throw AssetError(fmt::format("cannot encode a picture of {} x {} pixels", width, height));
  }
  bytes.resize(size);
  return bytes;
}

void Image::Save(const std::filesystem::path& file, Alpha alpha) const { Files::Save(file, EncodePng(alpha)); }

void Image::FlipVertically() {
  if (Empty()) return;
  // Swaps rows from both ends towards the middle: with 5 rows, 0 with 4 and 1 with 3, while row 2
  // stays. Row y + 1 exists for every y here, so the end pointer is a valid At.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(At(0, y), At(0, y + 1), At(0, height - 1 - y));
}

Image Image::Resized(int columns, int rows) const {
  Image resized(columns, rows);
  // An empty source leaves the new picture transparent black. Going on would read pixels that
  // don't exist.
  if (Empty()) return resized;
  for (int y = 0; y < rows; ++y) {
    const auto [top, bottom] = Covered(y, rows, height);
    for (int x = 0; x < columns; ++x) {
      const auto [left, right] = Covered(x, columns, width);
      // 64 bits are needed: shrinking the largest picture to one pixel can add up 67,108,864
      // values of 255, about 17 billion.
      std::array<std::int64_t, kChannels> sum{};
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* from = At(left, row);
        // The covered pixels of a row lie side by side, so one loop runs over their bytes and the
        // remainder by 4 picks the channel.
        for (int i = 0; i < (right - left) * kChannels; ++i) sum[i % kChannels] += from[i];
      }
      const int count = (right - left) * (bottom - top);
      // The division rounds down: values of 10, 20, 30 and 41 add up to 101 and give 25.
      for (int c = 0; c < kChannels; ++c) resized.At(x, y)[c] = static_cast<std::uint8_t>(sum[c] / count);
    }
  }
  return resized;
}

}  // namespace Pelmar::Engine
