/*
 * Compiles and links a pair of shaders on first use, and sets uniforms by name. Use() builds
 * whenever the GL object does not exist, so a program comes back by itself after
 * GpuObject::ReleaseAll(). Set() finds its uniform through Location(), which remembers places
 * until the next build. Use() has to come before Set(): otherwise Name() would make an empty
 * program, which Exists() would then take for a built one.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace Pelmar::Engine::Gl {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr int kLogSize = 2048;

/// Adds the compiler's complaints, if any, to `complaints`, and returns the shader.
GLuint Attach(GLuint program, GLenum stage, const std::string& source, std::string& complaints) {
  const GLuint shader = glCreateShader(stage);
  const std::array parts{kPreamble, source.c_str()};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  // Success is not checked here: a shader that failed to compile makes the link fail too, and
  // Build() then reports both logs.
  glCompileShader(shader);
  std::array<char, kLogSize> log{};
  glGetShaderInfoLog(shader, kLogSize, nullptr, log.data());
  glAttachShader(program, shader);
  complaints += log.data();
  return shader;
}

}  // namespace

Program::Program(std::string vertex, std::string fragment)
    : vertexSource(std::move(vertex)), fragmentSource(std::move(fragment)) {}

void Program::Use() {
  if (!program.Exists()) Build();
  glUseProgram(program.Name());
}

void Program::Build() {
  // A rebuilt program may place its uniforms differently.
  locations.clear();
  const GLuint name = program.Name();
  std::string complaints;
  const std::array shaders{Attach(name, GL_VERTEX_SHADER, vertexSource, complaints),
                           Attach(name, GL_FRAGMENT_SHADER, fragmentSource, complaints)};
  glLinkProgram(name);
  // Detached, the compiled shaders are freed with what the compiler kept of them; the linked program keeps its own.
  for (const GLuint shader : shaders) {
    glDetachShader(name, shader);
    glDeleteShader(shader);
  }
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  std::array<char, kLogSize> log{};
  glGetProgramInfoLog(name, kLogSize, nullptr, log.data());
  // If the failed program stayed, the next Use() would skip the build instead of throwing again.
  program.Release();
  throw std::runtime_error("A shader does not build: " + complaints + log.data());
}

// Compares addresses, not text, and keeps the pointer, hence the need for literals. Equal literals
// at two addresses merely get two entries. The -1 for a missing uniform is remembered too, and
// glUniform calls ignore it.
int Program::Location(const char* name) {
  for (const auto& [known, location] : locations) {
    if (known == name) return location;
  }
  return locations.emplace_back(name, glGetUniformLocation(program.Name(), name)).second;
}

void Program::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, glm::vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, glm::vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Program::Set(const char* name, glm::vec4 value) { glUniform4fv(Location(name), 1, &value.x); }

// glm stores matrices column by column as GL expects, so nothing is transposed.
void Program::Set(const char* name, const glm::mat3& value) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* name, const glm::mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace Pelmar::Engine::Gl
