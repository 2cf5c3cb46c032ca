#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pelmar::Engine {

/// A picture in memory: four bytes a pixel (red, green, blue, straight alpha), rows from the top.
struct Image {
  static constexpr int kChannels = 4;
  /// Larger pictures are refused, so that a few hostile bytes can't claim gigabytes.
  static constexpr int kLongestSide = 8192;
  enum class Alpha { Keep, Drop };
  /// Takes a picture's rows one at a time, from the top, four bytes a pixel.
  using RowTaker = std::function<void(std::span<const std::uint8_t> row)>;
  /// Gives a picture's rows to a RowTaker, from the top, holding no more of the picture than it must.
  using RowReader = std::function<void(const RowTaker& take)>;

  Image() = default;
  /// Transparent black.
  Image(int columns, int rows);

  /// Throws AssetError, which mentions `name`.
  static Image DecodePng(std::string_view bytes, std::string_view name);
  /// Throws AssetError or Files::Error.
  static Image Load(const std::filesystem::path& file);
  /// As DecodePng, but each row is handed to `take` as it is decoded, and the whole picture is never held. What
  /// `take` throws goes through.
  static void DecodePngRows(std::string_view bytes, std::string_view name, const RowTaker& take);
  /// The same from a file. Throws AssetError or Files::Error.
  static void LoadRows(const std::filesystem::path& file, const RowTaker& take);
  /// A PNG file's width and height, from its header alone. Throws AssetError.
  static std::pair<int, int> ReadSize(const std::filesystem::path& file);
  /// The same from a PNG file's bytes; the error mentions `name`.
  static std::pair<int, int> ReadSize(std::string_view bytes, std::string_view name);
  std::string EncodePng(Alpha alpha = Alpha::Keep) const;
  /// Writes a PNG file. Throws Files::Error.
  void Save(const std::filesystem::path& file, Alpha alpha = Alpha::Keep) const;

  bool Empty() const { return pixels.empty(); }
  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
  /// Turns the rows round: GL counts them from the bottom.
  void FlipVertically();
  /// Each new pixel is the average of those it covers.
  Image Resized(int columns, int rows) const;

  bool operator==(const Image& other) const = default;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace Pelmar::Engine
