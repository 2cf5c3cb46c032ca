/*
 * Creates and deletes GL objects by kind, and keeps a set of those that have a name. Name() enters
 * an object and Release() takes it out, so ReleaseAll() reaches them without knowing their owners.
 * The set holds addresses, so an object must stay where it is while it has a name.
 */
#include "engine/render/gl/GpuObject.h"

#include <GLES3/gl3.h>

#include <unordered_set>

namespace Pelmar::Engine::Gl {
namespace {

/// Never destroyed, as static textures may outlive it.
std::unordered_set<GpuObject*>& Live() {
  static auto* live = new std::unordered_set<GpuObject*>();
  return *live;
}

}  // namespace

unsigned GpuObject::Name() {
  if (name != 0) return name;
  switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  if (name != 0) Live().insert(this);
  return name;
}

void GpuObject::Release() {
  // Destroying an object that was not used, or was released before, thus makes no GL call.
  if (name == 0) return;
  switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
  name = 0;
  Live().erase(this);
}

// Release() erases the object from the set and so invalidates its iterator, which is why each
// round asks for begin() anew.
void GpuObject::ReleaseAll() {
  while (!Live().empty()) (*Live().begin())->Release();
}

}  // namespace Pelmar::Engine::Gl
