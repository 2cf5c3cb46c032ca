/*
 * Drawing goes straight into a texture, or into multisampled storage that is copied into the
 * texture afterwards. Begin picks the target and has Allocate make new storage when the size or
 * sample count changed. Resolve does the copy, and Read resolves before it fetches the pixels. As
 * Resolve changes the framebuffer bindings, Begin has to come again before more is drawn.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Pelmar::Engine::Gl {

void Framebuffer::Begin(int newWidth, int newHeight, int newSamples) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  // One sample or fewer becomes 0, which means no multisampling. More are capped before the
  // comparison below: with a limit of 4, asking for 8 each frame gives 4 each time and allocates
  // once.
  newSamples = newSamples > 1 ? std::min(newSamples, mostSamples) : 0;
  if (!Exists() || newWidth != width || newHeight != height || newSamples != samples) {
    width = newWidth;
    height = newHeight;
    samples = newSamples;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? multisampled.Name() : plain.Name());
  glViewport(0, 0, width, height);
}

void Framebuffer::Allocate() {
  // glTexStorage2D fixes a texture's size for good, so a resize needs new objects, which Name()
  // then makes.
  for (GpuObject* object : {&texture, &plain, &multisampled, &multisampledColor, &depth}) object->Release();
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  // Sampled as a render texture, like any smooth picture without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, plain.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
  if (samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Name());
    glBindRenderbuffer(GL_RENDERBUFFER, multisampledColor.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, multisampledColor.Name());
  }
  // Depth is attached to the framebuffer bound last, which is the one drawn into. Its sample count
  // has to match the colour's; 0 gives ordinary storage.
  if (withDepth) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
  }
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Framebuffer::Resolve() {
  if (samples > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain.Name());
}

Image Framebuffer::Read() {
  if (!Exists()) return {};
  Resolve();
  Image image(width, height);
  // Resolve left `plain` bound for reading; glReadPixels cannot read a multisampled framebuffer.
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  image.FlipVertically();
  return image;
}

}  // namespace Pelmar::Engine::Gl
