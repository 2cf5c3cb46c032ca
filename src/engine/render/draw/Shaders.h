#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/gl/Program.h"

/// The world's shaders. All that can be is worked out at the vertices: without a GPU, each instruction and each
/// interpolated number is paid for at every pixel.
namespace Pelmar::Engine::Shaders {

/// Each combination is a program of its own.
struct Features {
  Shading shading = Shading::Lit;
  bool textured = false;
  bool glossy = false;
  int shadowTaps = 0;
  /// Only the ground tells: drawn opaque, it needs no alpha at its pixels.
  bool opaque = false;

  auto operator<=>(const Features& other) const = default;
};

std::unique_ptr<Gl::Program> Surface(const Features& features);
std::unique_ptr<Gl::Program> Depth();
/// Draws 4 vertices as a strip, without attributes.
std::unique_ptr<Gl::Program> Sky();

}  // namespace Pelmar::Engine::Shaders
