/*
 * Packs a picture's alpha into runs, row by row, then settles on one of three forms: the size
 * alone, the runs, or a byte a pixel. Rows go in through AddRow, and Finish must follow the last
 * of them, since At needs the closing entry in rowStarts. At tells the forms apart by `opaque` and
 * by whether rowStarts is empty.
 */
#include "engine/render/AlphaPlane.h"

#include <algorithm>

#include "engine/assets/Image.h"

namespace Pelmar::Engine {

AlphaPlane::AlphaPlane(std::span<const std::uint8_t> rgba, int columns) : AlphaPlane(columns) {
  const std::size_t rowBytes = static_cast<std::size_t>(columns) * Image::kChannels;
  // Without columns a row has no bytes, and `at` would never advance. An incomplete last row is
  // dropped.
  for (std::size_t at = 0; columns > 0 && at + rowBytes <= rgba.size(); at += rowBytes) {
    AddRow(rgba.subspan(at, rowBytes));
  }
  Finish();
}

AlphaPlane::AlphaPlane(int columns) : width(columns), opaque(true) {}

void AlphaPlane::AddRow(std::span<const std::uint8_t> rgba) {
  rowStarts.push_back(static_cast<std::uint32_t>(runEnds.size()));
  for (int x = 0; x < width; ++x) {
    const std::uint8_t alpha = rgba[static_cast<std::size_t>(x) * Image::kChannels + Image::kChannels - 1];
    opaque = opaque && alpha == 255;
    // A run never crosses into the next row. Alphas 0, 0, 255 give the ends 2, 3 and the values 0,
    // 255.
    if (x > 0 && values.back() == alpha) {
      runEnds.back() = static_cast<std::uint16_t>(x + 1);
    } else {
      runEnds.push_back(static_cast<std::uint16_t>(x + 1));
      values.push_back(alpha);
    }
  }
  ++height;
}

void AlphaPlane::Finish() {
  rowStarts.push_back(static_cast<std::uint32_t>(runEnds.size()));
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  const std::size_t asRuns = runEnds.size() * (sizeof(std::uint16_t) + 1) + rowStarts.size() * sizeof(std::uint32_t);
  if (opaque) {
    std::vector<std::uint32_t>().swap(rowStarts);
    std::vector<std::uint16_t>().swap(runEnds);
    std::vector<std::uint8_t>().swap(values);
  } else if (asRuns >= pixels) {
    std::vector<std::uint8_t> each(pixels);
    for (int y = 0; y < height; ++y) {
      // At still reads the runs here, so the lists are replaced only afterwards.
      for (int x = 0; x < width; ++x) each[static_cast<std::size_t>(y) * width + x] = At(x, y);
    }
    values = std::move(each);
    std::vector<std::uint32_t>().swap(rowStarts);
    std::vector<std::uint16_t>().swap(runEnds);
  } else {
    rowStarts.shrink_to_fit();
    runEnds.shrink_to_fit();
    values.shrink_to_fit();
  }
}

std::uint8_t AlphaPlane::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  if (opaque) return 255;
  if (rowStarts.empty()) return values[static_cast<std::size_t>(y) * width + x];
  const auto first = runEnds.begin() + rowStarts[y];
  const auto last = runEnds.begin() + rowStarts[y + 1];
  // The first end beyond x: with ends 2 and 3, column 1 falls in the first run and column 2 in the
  // second.
  const auto run = std::upper_bound(first, last, static_cast<std::uint16_t>(x));
  return values[static_cast<std::size_t>(run - runEnds.begin())];
}

}  // namespace Pelmar::Engine
