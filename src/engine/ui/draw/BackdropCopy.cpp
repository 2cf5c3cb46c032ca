/*
 * Keeps ready-made pictures of opaque backdrops and puts them on the target pixel for pixel. Draw
 * first checks that the list is one plain picture, then looks for a copy with an equal key, and
 * has Make render one if there is none. The copy reaches the target by a blit, or as a textured
 * rectangle if the target is multisampled. EndFrame must follow the frame's draws, as it drops the
 * copies that were not used.
 */
#include "engine/ui/draw/BackdropCopy.h"

#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <ranges>

#include "engine/render/gl/Clear.h"
#include "engine/ui/draw/DrawListRenderer.h"

namespace Pelmar::Engine {
namespace {

/// One for the screen and one for captures, which are multisampled or of another size.
constexpr std::size_t kMostCopies = 2;

/// A picture drawn as one upright rectangle, with nothing showing through it.
std::optional<Rect> StillPicture(std::span<const DrawList::Batch> batches, Vec2 pixels) {
  // Refusing leaves the list as it was, for the caller to draw in the usual way.
  if (batches.size() != 1) return std::nullopt;
  const auto& [state, bounds, vertices] = batches[0];
  if (state.shader != DrawList::Shader::Textured || state.blend || !state.texture || vertices.size() != 6 ||
      dynamic_cast<const RenderTexture*>(state.texture)) {
    return std::nullopt;
  }
  Rect box{vertices[0].corner.position, vertices[0].corner.position};
  for (const DrawList::Vertex& vertex : vertices) box = box.Including(vertex.corner.position);
  const auto onCorner = [&](const DrawList::Vertex& vertex) {
    const Vec2 at = vertex.corner.position;
    // Exact comparison works because the box was built from these same numbers. A picture turned
    // by 45 degrees fails here.
    return (at.x == box.min.x || at.x == box.max.x) && (at.y == box.min.y || at.y == box.max.y);
  };
  if (!std::ranges::all_of(vertices, onCorner)) return std::nullopt;
  // The pixels whose centres it covers.
  const auto pixel = [](Vec2 edge) { return glm::ceil(edge - 0.5f); };
  // A left edge at 10.4 gives 10, since that pixel's centre at 10.5 is covered; one at 10.6 gives
  // 11.
  return Rect{pixel(box.min), pixel(box.max)}.Intersection(state.clip).Intersection({Vec2(0), pixels});
}

}  // namespace

bool BackdropCopies::Key::operator==(const Key& other) const {
  const auto same = [](const DrawList::Vertex& one, const DrawList::Vertex& two) {
    return one.corner.position == two.corner.position && one.corner.uv == two.corner.uv && one.color == two.color;
  };
  // Vertices are compared by value, so a picture that moves, or changes its tint or its part of
  // the texture, needs a new copy.
  return state == other.state && revision == other.revision && pixels == other.pixels && floor == other.floor &&
         std::ranges::equal(vertices, other.vertices, same);
}

bool BackdropCopies::Draw(DrawList& list, Vec2 pixels, DrawListRenderer& gl, std::optional<Color> floor) {
  std::optional<Rect> area = StillPicture(list.Batches(), pixels);
  if (!area) return false;
  const DrawList::Batch& batch = list.Batches()[0];
  // This comes before the test for emptiness: the floor must show even where the picture lies
  // wholly outside.
  if (floor) area = Rect{Vec2(0), pixels};
  // Nothing would be visible, so the list counts as drawn.
  if (area->IsEmpty()) {
    list.Clear();
    return true;
  }

  Key key{batch.state, batch.state.texture->Revision(), batch.vertices, pixels, floor};
  auto copy = std::ranges::find(copies, key, &Copy::key);
  if (copy == copies.end()) {
    // New copies go to the back, so the front one is the oldest made.
    if (copies.size() == kMostCopies) copies.erase(copies.begin());
    copy = copies.insert(copies.end(), {.area = *area});
    Make(*copy, batch, floor, gl);
    // Read again after drawing, so that a revision which moved on during Make does not count as a
    // change next time.
    key.revision = batch.state.texture->Revision();
    copy->key = std::move(key);
  }
  copy->used = true;

  const Rect& at = copy->area;
  // Taken by value before the list is cleared: `batch` refers to the list's first slot, which the
  // Add below overwrites.
  const Rect clip = batch.state.clip;
  list.Clear();
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  // Copied as it is, a picture's pixels need no drawing at all; a multisampled target takes them only drawn.
  if (samples == 0) {
    GLint target = 0;
    // Reading from the copy needs the read binding, so the former one is kept and put back after
    // the blit.
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &target);
    copy->picture->BeginReading();
    const glm::ivec2 size(at.Size());
    const glm::ivec2 to(at.min);
    // Source and destination have the same size, so nothing is scaled.
    glBlitFramebuffer(0, 0, size.x, size.y, to.x, to.y, to.x + size.x, to.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    return true;
  }
  const std::array corners{DrawList::Corner{at.min, {0, 0}}, DrawList::Corner{{at.max.x, at.min.y}, {1, 0}},
                           DrawList::Corner{at.max, {1, 1}}, DrawList::Corner{{at.min.x, at.max.y}, {0, 1}}};
  list.Add({DrawList::Shader::Textured, copy->picture.get(), false, clip}, corners, Vec4(1));
  // Drawn at once, as the list is handed back empty.
  gl.Draw(list, pixels);
  list.Clear();
  return true;
}

void BackdropCopies::Make(Copy& copy, const DrawList::Batch& batch, std::optional<Color> floor, DrawListRenderer& gl) {
  const glm::ivec2 size(copy.area.Size());
  const Vec2 origin = copy.area.min;
  // The caller's target, viewport and depth test are noted here and restored below, since Draw
  // goes on to paint into that target.
  GLint target = 0;
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  const bool depthTested = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;

  scratch.Clear();
  DrawList::State state = batch.state;
  // The copy has its own origin: with the area at (100, 40), a corner at (130, 50) moves to (30,
  // 10). The clip must shift along with the corners.
  state.clip = {state.clip.min - origin, state.clip.max - origin};
  // Each three vertices are a finished triangle, and Add takes it as a polygon of three corners.
  for (std::size_t first = 0; first < batch.vertices.size(); first += 3) {
    std::array<DrawList::Corner, 3> corners{};
    for (std::size_t i = 0; i < 3; ++i) {
      corners[i] = batch.vertices[first + i].corner;
      corners[i].position -= origin;
    }
    // Add turns this back into the same byte: 128 becomes 0.502, then 128.5, which is cut to 128.
    scratch.Add(state, corners, Vec4(batch.vertices[first].color) / 255.0f);
  }
  // As large as the screen, it would hold as much again in depth that nothing reads.
  copy.picture =
      std::make_unique<RenderTexture>(size.x, size.y, RenderTexture::Rows::FromBottom, RenderTexture::Depth::Flat);
  copy.picture->BeginDrawing(0);
  // Without a floor the picture covers each pixel of the area, so there is nothing to clear.
  if (floor) Gl::Clear(*floor, GL_COLOR_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  gl.Draw(scratch, Vec2(size));
  copy.picture->EndDrawing();

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  if (depthTested) glEnable(GL_DEPTH_TEST);
  // Sampled at the centres of its own pixels, it gives them back as they are.
  copy.picture->Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void BackdropCopies::EndFrame() {
  // Unused copies must go before the marks are reset, or all of them would be dropped.
  std::erase_if(copies, [](const Copy& copy) { return !copy.used; });
  for (Copy& copy : copies) copy.used = false;
}

}  // namespace Pelmar::Engine
