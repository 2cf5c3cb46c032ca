#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/Program.h"
#include "engine/ui/draw/DrawList.h"

namespace Pelmar::Engine {

/// Sends draw lists to GL.
class DrawListRenderer {
 public:
  DrawListRenderer();

  /// Draws into the current target, of `pixels`. Returns the number of triangles.
  int Draw(const DrawList& list, Vec2 pixels);

 private:
  void Upload(const DrawList& list);

  /// By DrawList::Shader.
  std::array<Gl::Program, 4> programs;
  Gl::GpuObject vertexArray{Gl::GpuObject::Kind::VertexArray};
  Gl::GpuObject vertexBuffer{Gl::GpuObject::Kind::Buffer};
  std::vector<DrawList::Vertex> vertices;
};

}  // namespace Pelmar::Engine
