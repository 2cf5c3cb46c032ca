#pragma once

namespace Pelmar::Engine::Gl {

/// Owns one GL object, made on first use, so that holding one needs no GL context.
class GpuObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GpuObject(Kind objectKind) : kind(objectKind) {}
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject() { Release(); }

  /// False before the first use and after a release: its contents have to be sent (again).
  bool Exists() const { return name != 0; }
  /// The GL name, making the object if need be.
  unsigned Name();
  void Release();

  /// Releases every object, because the context may go away. Their owners upload again when next drawn.
  static void ReleaseAll();

 private:
  Kind kind;
  unsigned name = 0;
};

}  // namespace Pelmar::Engine::Gl
