#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/assets/Image.h"
#include "engine/core/Math.h"
#include "engine/render/AlphaPlane.h"
#include "engine/render/Texture.h"

namespace Pelmar::Engine {

// How a texture makes its pictures into the copies the GPU gets: premultiplied, halved and resampled a row at a time.

/// Smaller pictures are only ever halved for the GPU: resampling them would save little.
inline constexpr int kResampledPixels = 512 * 512;

void Premultiply(std::span<std::uint8_t> pixels);
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> straight);
Image Halved(const Image& whole);
void SendMipmaps(Image level);
Image::RowReader RowsOf(std::function<Image()> read);
Image FitRows(const Image::RowReader& rows, glm::ivec2 whole, int halvings, glm::ivec2 size,
              const Texture::Examiner& examine, AlphaPlane* learnt);

}  // namespace Pelmar::Engine
