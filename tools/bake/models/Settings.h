#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/models/Scope.h"
#include "bake/models/Script.h"

namespace Pelmar::Bake {

/// Reads a statement's settings and remembers which were asked for, so that a misspelt one can be refused.
class Settings {
 public:
  Settings(const Statement& source, const Scope& variables) : statement(source), scope(variables) {}

  /// The text as it was written; null when it is missing.
  const std::string* Raw(std::string_view key) const;
  std::string Text(std::string_view key, std::string fallback = "") const;
  std::vector<std::string> Names(std::string_view key) const;
  float Number(std::string_view key, float fallback) const;
  /// A single number stands for all three; a missing third keeps the fallback's.
  glm::vec3 Vector(std::string_view key, glm::vec3 fallback) const;
  /// `turn`.
  glm::quat Turn() const;
  /// `at`, `turn` and `scale`.
  glm::mat4 Placement() const;
  /// The first argument.
  std::string Name() const;
  /// The arguments, as at least two points of `least` or more numbers.
  std::vector<glm::vec4> Points(std::size_t least) const;
  void RefuseUnread() const;

  const Statement& statement;
  const Scope& scope;

 private:
  mutable std::set<const std::string*> read;
};

/// Degrees about z, then x, then y.
glm::quat EulerTurn(glm::vec3 degrees);

}  // namespace Pelmar::Bake
