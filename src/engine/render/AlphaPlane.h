#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Pelmar::Engine {

/// A picture's opacity, kept for hit tests once only the GPU has its pixels. Most pictures are clear or opaque but for
/// their edges, so each row is kept as runs of equal alpha, unless a byte a pixel is smaller.
class AlphaPlane {
 public:
  AlphaPlane() = default;
  /// From straight RGBA pixels, `columns` to a row.
  AlphaPlane(std::span<const std::uint8_t> rgba, int columns);
  /// Empty, for rows of `columns` to be added one by one.
  explicit AlphaPlane(int columns);

  /// Straight RGBA pixels, `columns` of them.
  void AddRow(std::span<const std::uint8_t> rgba);
  /// After the last row.
  void Finish();

  /// Every pixel is opaque; then only the size is kept.
  bool IsOpaque() const { return opaque; }
  /// 0 to 255; 0 outside the picture.
  std::uint8_t At(int x, int y) const;

 private:
  int width = 0;
  int height = 0;
  bool opaque = false;
  /// For each row, where its runs begin in the two lists below; one more at the end. Empty when a byte a pixel is kept.
  std::vector<std::uint32_t> rowStarts;
  /// The column after each run's last.
  std::vector<std::uint16_t> runEnds;
  /// Each run's alpha, or each pixel's.
  std::vector<std::uint8_t> values;
};

}  // namespace Pelmar::Engine
