/*
 * Converts between PNG bytes and pixels through libpng's simplified interface, turning its error
 * messages into Error.
 */
#include "bake/core/Image.h"

#include <png.h>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

Image::Image(int columns, int rows, Pixel fill)
    : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows), fill) {}

Image Image::FromPng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw Error(png.message);
  // Makes libpng convert whatever the file holds to four bytes a pixel, the layout of Pixel.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  // A stride of 0 means rows without gaps, as At expects.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw Error(png.message);
  return image;
}

std::string Image::ToPng() const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(width),
                .height = static_cast<png_uint_32>(height),
                .format = PNG_FORMAT_RGBA};
  // This is an upper bound; writing sets the true size, to which the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) throw Error(png.message);
  bytes.resize(size);
  return bytes;
}

}  // namespace Pelmar::Bake
