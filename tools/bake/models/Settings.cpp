/*
 * Turns the raw settings of a statement into typed values. Each getter goes through Raw, which
 * notes the address of the text it found, and then has the scope work that text out. RefuseUnread
 * compares those notes with the statement, so it belongs after the last getter.
 */
#include "bake/models/Settings.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

// A missing key stores a null, which matches no setting later.
const std::string* Settings::Raw(std::string_view key) const { return *read.insert(statement.Find(key)).first; }

std::string Settings::Text(std::string_view key, std::string fallback) const {
  const std::string* text = Raw(key);
  return text ? scope.Text(*text) : std::move(fallback);
}

std::vector<std::string> Settings::Names(std::string_view key) const {
  const std::string* text = Raw(key);
  return text ? scope.Names(*text) : std::vector<std::string>();
}

float Settings::Number(std::string_view key, float fallback) const {
  const std::string* text = Raw(key);
  // Worked out anew at each call, so a rand in the text gives another number on a second read.
  return text ? scope.Number(*text) : fallback;
}

glm::vec3 Settings::Vector(std::string_view key, glm::vec3 fallback) const {
  const std::string* text = Raw(key);
  if (!text) return fallback;
  const std::vector<float> numbers = scope.Numbers(*text);
  if (numbers.size() > 3) throw Error(fmt::format("{} takes three numbers at the most", key));
  if (numbers.size() == 1) return glm::vec3(numbers[0]);
  return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : fallback.z};
}

glm::quat Settings::Turn() const { return EulerTurn(Vector("turn", glm::vec3(0))); }

glm::mat4 Settings::Placement() const {
  const glm::mat4 moved = glm::translate(glm::mat4(1), Vector("at", glm::vec3(0)));
  const glm::mat4 turned = moved * glm::mat4_cast(Turn());
  // Points are scaled, then turned, then moved: with scale 2, turn 0,90,0 and at 0,0,5, the point
  // 1,0,0 ends at 0,0,3.
  return glm::scale(turned, Vector("scale", glm::vec3(1)));
}

std::string Settings::Name() const {
  if (statement.arguments.empty()) throw Error(statement.word + " needs a name");
  return scope.Text(statement.arguments[0]);
}

std::vector<glm::vec4> Settings::Points(std::size_t least) const {
  std::vector<glm::vec4> points;
  for (const std::string& argument : statement.arguments) {
    std::vector<float> numbers = scope.Numbers(argument);
    if (numbers.size() < least) throw Error(fmt::format("the point {} needs {} numbers", argument, least));
    // Fills up with zeros and drops what follows the fourth number, so it has to come after the
    // check.
    numbers.resize(4);
    points.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
  }
  if (points.size() < 2) throw Error(statement.word + " needs more points");
  return points;
}

void Settings::RefuseUnread() const {
  for (const auto& [key, value] : statement.settings) {
    // Goes by address and not by key, so the second of two equal keys is refused as well.
    if (!read.contains(&value)) throw Error(fmt::format("{} has no use for \"{}\"", statement.word, key));
  }
}

glm::quat EulerTurn(glm::vec3 degrees) {
  const glm::vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

}  // namespace Pelmar::Bake
