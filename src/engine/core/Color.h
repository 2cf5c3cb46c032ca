/*
 * Holds a color as four floats, with constexpr factories and arithmetic by component. Nothing here
 * clamps, so sums and products can leave the range until someone brings them back.
 */
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Pelmar::Engine {

/// Red, green, blue and straight alpha, each 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
            static_cast<float>(alpha) / 255};
  }
  /// From 0xRRGGBB.
  static constexpr Color Hex(int rgb, float alpha = 1) {
    // 0x336699 splits into 51, 102 and 153, which become 0.2, 0.4 and 0.6. Bits above the lowest
    // 24 are masked away.
    return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithA(alpha);
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithA(float alpha) const { return {r, g, b, alpha}; }
  Vec3 Rgb() const { return {r, g, b}; }
  Vec4 Rgba() const { return {r, g, b, a}; }

  constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  // Alpha is scaled too; chain WithA to keep it.
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  bool operator==(const Color& other) const = default;
};

}  // namespace Pelmar::Engine
