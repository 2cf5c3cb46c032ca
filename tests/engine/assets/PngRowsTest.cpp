/*
 * Checks that decoding a PNG row by row gives the same pixels as decoding it whole, and that
 * damaged files raise an AssetError. DecodedByRows puts the rows back together as an image, so the
 * two decoders can be compared directly. The helpers edit a PNG's chunks to get files with and
 * without details of their gamma, and the shipped backgrounds are compared as well, which needs
 * baked content.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Image.h"

namespace Pelmar::Engine {
namespace {

Image DecodedByRows(std::string_view png) {
  Image image;
  Image::DecodePngRows(png, "rows", [&](std::span<const std::uint8_t> row) {
    // The callback is handed rows without dimensions, so the width follows from a row's length and
    // the height from the number of calls.
    image.width = static_cast<int>(row.size() / Image::kChannels);
    ++image.height;
    image.pixels.insert(image.pixels.end(), row.begin(), row.end());
  });
  return image;
}

/// `png` with the chunk `name` taken out.
std::string WithoutChunk(std::string png, std::string_view name) {
  // Starts after the 8-byte signature. A chunk is a 4-byte length, a 4-byte name, the data and a
  // 4-byte checksum, which makes 12 bytes besides the data. A file without the chunk is returned
  // unchanged.
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(png[i])); };
    // The length is stored with its highest byte first. The bytes are made unsigned beforehand, or
    // those from 0x80 up would turn negative.
    const std::size_t length = byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
    if (png.substr(at + 4, 4) == name) return png.erase(at, length + 12);
    at += length + 12;
  }
  return png;
}

/// `png` saying that its gamma is 1, as a linear picture would.
std::string Linear(std::string png) {
  // An sRGB chunk takes precedence over gAMA, so leaving it in would hide the new gamma.
  png = WithoutChunk(std::move(png), "sRGB");
  // Name and data: 100000 is a gamma of 1.
  const std::string chunk{'g', 'A', 'M', 'A', 0, 1, static_cast<char>(0x86), static_cast<char>(0xa0)};
  // A chunk's checksum covers its name and data but not its length, so the length is put in front
  // afterwards.
  const auto check = static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())));
  std::string whole{0, 0, 0, 4};
  whole += chunk;
  for (int shift = 24; shift >= 0; shift -= 8) whole += static_cast<char>(check >> shift & 0xff);
  // After the signature and the header chunk.
  return png.insert(8 + 25, whole);
}

/// A gradient in every channel, with alpha, `width` by `height`.
Image Gradient(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = image.At(x, y);
      pixel[0] = static_cast<std::uint8_t>(x * 5);
      pixel[1] = static_cast<std::uint8_t>(y * 3);
      pixel[2] = static_cast<std::uint8_t>(x ^ y);
      // Alpha runs from 40 to at most 255, so no pixel is fully transparent and colors can't get
      // lost behind a zero alpha.
      pixel[3] = static_cast<std::uint8_t>(40 + (x + y) % 216);
    }
  }
  return image;
}

TEST(PngRows, AreThePixelsOfTheWholePictureForEveryKindOfFile) {
  const Image gradient = Gradient(37, 23);
  const std::pair<const char*, std::string> cases[] = {
      {"with alpha", gradient.EncodePng()},
      {"without alpha", gradient.EncodePng(Image::Alpha::Drop)},
      {"saying nothing of its gamma", WithoutChunk(gradient.EncodePng(), "sRGB")},
      {"linear", Linear(gradient.EncodePng())},
  };
  for (const auto& [name, png] : cases) EXPECT_EQ(DecodedByRows(png), Image::DecodePng(png, name)) << name;
  // Makes sure that the gamma really changes the pixels; otherwise the linear case would prove
  // nothing.
  EXPECT_NE(Image::DecodePng(Linear(gradient.EncodePng()), "linear"), gradient);

  // The large art as it ships.
  int files = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(Files::BakedContentFolder() / "builtin/art/backgrounds")) {
    if (entry.path().extension() != ".png") continue;
    const std::string png = Files::Read(entry.path());
    ASSERT_EQ(DecodedByRows(png), Image::DecodePng(png, entry.path().string())) << entry.path();
    ++files;
  }
  // Guards against a folder with hardly any pictures, where the loop would pass without testing
  // much.
  EXPECT_GT(files, 3);
}

TEST(PngRows, ADamagedFileIsAnAssetError) {
  const std::string png = Gradient(37, 23).EncodePng();
  // Cut in half, cut at 30 bytes, which is inside the header chunk that ends at 33, and no PNG at
  // all.
  for (const std::string& damaged : {png.substr(0, png.size() / 2), png.substr(0, 30), std::string("not a picture")}) {
    EXPECT_THROW(DecodedByRows(damaged), AssetError);
  }
}

}  // namespace
}  // namespace Pelmar::Engine
