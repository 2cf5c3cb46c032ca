#include "engine/host/PixelSize.h"

#include <algorithm>

#include "base/Arguments.h"
#include "engine/assets/Image.h"

namespace Pelmar::Engine {

PixelSize PixelSize::Parse(std::string_view text) {
  constexpr int kShortestSide = 16;
  const std::size_t cross = std::min(text.find('x'), text.size());
  const PixelSize size{ParseNumber<int>(text.substr(0, cross)).value_or(0),
                       ParseNumber<int>(text.substr(std::min(cross + 1, text.size()))).value_or(0)};
  if (std::min(size.width, size.height) < kShortestSide || std::max(size.width, size.height) > Image::kLongestSide) {
    Arguments::Refuse(text, "a size such as 540x960");
  }
  return size;
}

PixelSize PixelSize::Portrait() const {
  // Rounded up, so that a shape which misses by less than a pixel gets no bars.
  const int widest = (height * 9 + 15) / 16;
  const int tallest = (width * 21 + 8) / 9;
  return {std::max(1, std::min(width, widest)), std::max(1, std::min(height, tallest))};
}

}  // namespace Pelmar::Engine
