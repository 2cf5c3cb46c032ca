#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/gl/GpuObject.h"

namespace Pelmar::Engine::Gl {

/// A GLSL ES 3.00 program, compiled on first use. The sources leave out the version and precision lines.
class Program {
 public:
  Program(std::string vertex, std::string fragment);

  /// Throws std::runtime_error with the compiler's words if it does not build.
  void Use();

  /// These act on the program in use. `name` must be a literal; one that the program lacks is ignored.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, glm::vec2 value);
  void Set(const char* name, glm::vec3 value);
  void Set(const char* name, glm::vec4 value);
  void Set(const char* name, const glm::mat3& value);
  void Set(const char* name, const glm::mat4& value);

 private:
  void Build();
  int Location(const char* name);

  std::string vertexSource;
  std::string fragmentSource;
  GpuObject program{GpuObject::Kind::Program};
  std::vector<std::pair<const char*, int>> locations;
};

}  // namespace Pelmar::Engine::Gl
