#include "engine/render/PictureFitting.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Pelmar::Engine {
namespace {

/// One row of a picture's next mipmap level, each pixel the mean of four, from two rows `width` pixels long. An odd
/// last column is dropped; a width of one stays one.
void HalveRows(const std::uint8_t* upper, const std::uint8_t* lower, int width, std::uint8_t* to) {
  const int right = width > 1 ? Image::kChannels : 0;
  for (int x = 0; x < std::max(width / 2, 1) * Image::kChannels; ++x) {
    const int from = (x / Image::kChannels) * 2 * Image::kChannels + x % Image::kChannels;
    to[x] = static_cast<std::uint8_t>((upper[from] + upper[from + right] + lower[from] + lower[from + right] + 2) / 4);
  }
}

/// Makes a picture's rows, given one at a time from the top, into a copy of it halved `halvings` times, as mipmaps
/// are, and then resampled to `size` as bilinear filtering samples it at the centre of each pixel when it is drawn at
/// that size: shown one to one, the copy looks as the picture did, with a fraction of its memory. Edges are clamped,
/// as GL does. Only the rows that the next step still needs are held, never the whole picture.
class Fitting {
 public:
  Fitting(glm::ivec2 whole, int halvings, glm::ivec2 size) : result(size.x, size.y) {
    for (glm::ivec2 from = whole; halvings-- > 0; from = glm::max(from / 2, 1)) {
      halves.push_back({.from = from,
                        .kept = std::vector<std::uint8_t>(RowBytes(from.x)),
                        .half = std::vector<std::uint8_t>(RowBytes(std::max(from.x / 2, 1)))});
    }
    source = halves.empty() ? whole : glm::max(halves.back().from / 2, 1);
    if (source == size) return;
    columns = Taps(source.x, size.x);
    rows = Taps(source.y, size.y);
    for (std::vector<std::uint8_t>& row : tapped) row.resize(RowBytes(source.x));
  }

  /// The next row, premultiplied.
  void Take(std::span<const std::uint8_t> row) { Take(0, row.data()); }

  /// Once every row has been taken.
  Image Result() { return std::move(result); }

 private:
  struct Halving {
    glm::ivec2 from;
    int taken = 0;
    /// The even row, until the odd one below it comes.
    std::vector<std::uint8_t> kept;
    std::vector<std::uint8_t> half;
  };
  struct Tap {
    int from;
    int next;
    /// Of `next`, out of 256.
    int weight;
  };

  static std::size_t RowBytes(int width) { return static_cast<std::size_t>(width) * Image::kChannels; }

  static std::vector<Tap> Taps(int source, int target) {
    std::vector<Tap> result(static_cast<std::size_t>(target));
    const float step = static_cast<float>(source) / static_cast<float>(target);
    for (int i = 0; i < target; ++i) {
      const float at = std::max((static_cast<float>(i) + 0.5f) * step - 0.5f, 0.0f);
      const int from = std::min(static_cast<int>(at), source - 1);
      result[i] = {from, std::min(from + 1, source - 1), static_cast<int>(std::lround((at - from) * 256))};
    }
    return result;
  }

  /// A row for the halving at `stage`, or, past the last, for resampling.
  void Take(std::size_t stage, const std::uint8_t* row) {
    if (stage == halves.size()) return Resample(row);
    Halving& halving = halves[stage];
    const int y = halving.taken++;
    // An odd last row is dropped, as a mipmap drops it.
    if (halving.from.y > 1 && y >= halving.from.y / 2 * 2) return;
    std::vector<std::uint8_t>& half = halving.half;
    if (halving.from.y == 1) {
      HalveRows(row, row, halving.from.x, half.data());
    } else if (y % 2 == 0) {
      std::copy_n(row, halving.kept.size(), halving.kept.data());
      return;
    } else {
      HalveRows(halving.kept.data(), row, halving.from.x, half.data());
    }
    Take(stage + 1, half.data());
  }

  void Resample(const std::uint8_t* row) {
    const int y = sourceRows++;
    if (rows.empty()) {
      std::copy_n(row, RowBytes(source.x), result.At(0, y));
      return;
    }
    std::swap(tapped[0], tapped[1]);
    std::copy_n(row, tapped[1].size(), tapped[1].data());
    // Each row of the copy is made once both the rows it mixes are here: the later one has just come, the earlier
    // one is it or the one before.
    for (; made < result.height && rows[made].next == y; ++made) {
      const Tap& tap = rows[made];
      const std::uint8_t* upper = tapped[tap.from == y ? 1 : 0].data();
      const std::uint8_t* lower = tapped[1].data();
      std::uint8_t* to = result.At(0, made);
      for (const Tap& column : columns) {
        const int left = column.from * Image::kChannels;
        const int right = column.next * Image::kChannels;
        for (int channel = 0; channel < Image::kChannels; ++channel) {
          const int above = upper[left + channel] * (256 - column.weight) + upper[right + channel] * column.weight;
          const int below = lower[left + channel] * (256 - column.weight) + lower[right + channel] * column.weight;
          *to++ = static_cast<std::uint8_t>((above * (256 - tap.weight) + below * tap.weight + (1 << 15)) >> 16);
        }
      }
    }
  }

  std::vector<Halving> halves;
  /// The size that is resampled, after the halvings.
  glm::ivec2 source{0};
  std::vector<Tap> columns;
  /// Empty when the halvings alone make the copy.
  std::vector<Tap> rows;
  /// The last two rows resampling took, the latest second.
  std::array<std::vector<std::uint8_t>, 2> tapped;
  int sourceRows = 0;
  int made = 0;
  Image result;
};

}  // namespace

void Premultiply(std::span<std::uint8_t> pixels) {
  for (std::size_t at = 0; at < pixels.size(); at += Image::kChannels) {
    const unsigned alpha = pixels[at + 3];
    if (alpha == 255) continue;
    for (std::size_t i = at; i < at + 3; ++i) pixels[i] = static_cast<std::uint8_t>((pixels[i] * alpha + 127) / 255);
  }
}

std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight) {
  std::vector<std::uint8_t> result(straight.begin(), straight.end());
  Premultiply(result);
  return result;
}

/// As a step of a mipmap chain is. An odd last row or column is dropped; a side of one stays one.
Image Halved(const Image& whole) {
  Image half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
  const int below = whole.height > 1 ? 1 : 0;
  for (int y = 0; y < half.height; ++y)
    HalveRows(whole.At(0, 2 * y), whole.At(0, 2 * y + below), whole.width, half.At(0, y));
  return half;
}

/// Below the bound texture's first level, made from it here: the software rasteriser's own way compiles a shader at
/// its first use, which would hold up the first picture.
void SendMipmaps(Image level) {
  for (int index = 1; level.width > 1 || level.height > 1; ++index) {
    level = Halved(level);
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
}

/// For a picture that is read whole.
Image::RowReader RowsOf(std::function<Image()> read) {
  return [read = std::move(read)](const Image::RowTaker& take) {
    const Image whole = read();
    const std::size_t rowBytes = static_cast<std::size_t>(whole.width) * Image::kChannels;
    for (int y = 0; y < whole.height; ++y) take(std::span(whole.pixels).subspan(y * rowBytes, rowBytes));
  };
}

/// Makes the rows that `rows` gives into a GPU copy of `size` after `halvings`, premultiplied, showing each to
/// `examine` and `learnt`, if given, on the way. Throws if the rows are not those of a picture of size `whole`.
Image FitRows(const Image::RowReader& rows, glm::ivec2 whole, int halvings, glm::ivec2 size,
              const Texture::Examiner& examine, AlphaPlane* learnt) {
  Fitting fitting(whole, halvings, size);
  const std::size_t rowBytes = static_cast<std::size_t>(whole.x) * Image::kChannels;
  std::vector<std::uint8_t> premultiplied(rowBytes);
  int y = 0;
  rows([&](std::span<const std::uint8_t> row) {
    if (y >= whole.y || row.size() != rowBytes) throw std::runtime_error("it changed its size");
    if (learnt) learnt->AddRow(row);
    if (examine) examine(y, row);
    std::ranges::copy(row, premultiplied.begin());
    Premultiply(premultiplied);
    fitting.Take(premultiplied);
    ++y;
  });
  if (y != whole.y) throw std::runtime_error("it changed its size");
  if (learnt) learnt->Finish();
  return fitting.Result();
}

Image Texture::Fitted(Image whole) const {
  const glm::ivec2 size = SentSize();
  if (whole.width == size.x && whole.height == size.y) return whole;
  Fitting fitting({whole.width, whole.height}, Halvings(size), size);
  const std::size_t rowBytes = static_cast<std::size_t>(whole.width) * Image::kChannels;
  for (int y = 0; y < whole.height; ++y) fitting.Take(std::span(whole.pixels).subspan(y * rowBytes, rowBytes));
  return fitting.Result();
}

}  // namespace Pelmar::Engine
