/*
 * Uploads a list's triangles in one go and draws them batch by batch. Draw compares each batch
 * with the one before and changes program, blending and scissor box only where they differ. It
 * leaves the depth test as the caller set it.
 */
#include "engine/ui/draw/DrawListRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace Pelmar::Engine {
namespace {

// The corner holds the position in xy and the texture coordinates in zw. The tint is flat because
// all corners of a polygon have one colour.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 corner;
layout(location = 1) in vec4 color;
uniform vec2 toClip;
out vec2 uv;
flat out vec4 tint;
void main() {
  uv = corner.zw;
  tint = color;
  gl_Position = vec4(corner.xy * toClip - 1.0, 0.0, 1.0);
})";

/// One small program for each case: without a GPU, every instruction is paid for at every pixel. The bias keeps
/// pictures from being enlarged out of a smaller mipmap.
Gl::Program MakeProgram(std::string_view body) {
  // The doubled braces come out of fmt as single ones; the lone pair takes the body.
  return Gl::Program(kVertexShader, fmt::format(R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 tint;
out vec4 result;
vec4 Sample() {{ return texture(picture, uv, -0.35); }}
void main() {{ {} }})",
                                                body));
}

}  // namespace

// The order must match DrawList::Shader, whose value is the index. The grey weights add up to 1,
// so white stays white. The last program fades the tint as the picture's alpha rises, down to
// nothing where it is 1.
DrawListRenderer::DrawListRenderer()
    : programs{MakeProgram("result = tint;"), MakeProgram("result = Sample() * tint;"),
               MakeProgram("vec4 c = Sample() * tint; result = vec4(vec3(dot(c.rgb, vec3(0.3, 0.59, 0.11))), c.a);"),
               MakeProgram("result = tint * (1.0 - Sample().a);")} {}

void DrawListRenderer::Upload(const DrawList& list) {
  using Vertex = DrawList::Vertex;
  vertices.clear();
  for (const auto& batch : list.Batches())
    vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());

  // Must be asked before Name() is called. The vertex array remembers the layout and its buffer,
  // so describing them once is enough, while the data is replaced on each call.
  const bool described = vertexArray.Exists();
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
  if (described) return;
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // Position and texture coordinates go as one group of four floats, which relies on Corner coming
  // first in Vertex, with its two vectors side by side.
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  // GL takes an offset into the bound buffer as a pointer.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));  // NOLINT(performance-no-int-to-ptr)
}

int DrawListRenderer::Draw(const DrawList& list, Vec2 pixels) {
  Upload(list);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  // Colours are premultiplied, so the source is added without scaling it by alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const DrawList::State* last = nullptr;
  GLint first = 0;
  for (const auto& [state, bounds, triangles] : list.Batches()) {
    if (!last || last->shader != state.shader) {
      Gl::Program& program = programs[static_cast<std::size_t>(state.shader)];
      program.Use();
      // Maps pixels to -1..1: on a target 800 wide, x = 400 gives 400 * 2 / 800 - 1 = 0.
      program.Set("toClip", 2.0f / pixels);
    }
    if (!last || last->blend != state.blend) (state.blend ? glEnable : glDisable)(GL_BLEND);
    if (!last || last->clip != state.clip) {
      // Clips are whole pixels, so the conversion to integers loses nothing.
      const glm::ivec4 box(state.clip.min, state.clip.Size());
      glScissor(box.x, box.y, box.z, box.w);
    }
    // Solid batches may have no texture.
    if (state.texture) state.texture->Bind();
    const auto count = static_cast<GLsizei>(triangles.size());
    glDrawArrays(GL_TRIANGLES, first, count);
    // Follows the order in which Upload joined the batches: with 6 and 3 vertices, the second
    // starts at 6, and the total of 9 makes 3 triangles.
    first += count;
    last = &state;
  }
  // Left on, the scissor box would also cut later clears and blits, such as the one in
  // BackdropCopies::Draw.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  return first / 3;
}

}  // namespace Pelmar::Engine
