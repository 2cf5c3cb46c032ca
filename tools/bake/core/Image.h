#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Bake {

/// sRGB pixels with straight alpha, the top row first.
struct Image {
  using Pixel = glm::u8vec4;

  Image() = default;
  Image(int columns, int rows, Pixel fill = Pixel(0));

  /// Throws Error.
  static Image FromPng(std::string_view bytes);
  std::string ToPng() const;

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Pelmar::Bake
