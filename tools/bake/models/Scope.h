#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Bake {

/// The variables of one block of a model source, and the arithmetic over them. Faults are thrown as Error.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : parent(outer), random(outer ? outer->random : &ownRandom) {}
  Scope(const Scope&) = delete;

  void Set(const std::string& name, float number) { values[name] = {.number = number}; }
  /// Works out `text` in the scope `from`, and keeps it as it stands when it is no list of numbers.
  void Set(const std::string& name, std::string_view text, const Scope& from);
  void Seed(std::string_view text);

  /// `text` with each $name replaced by its value.
  std::string Text(std::string_view text) const;
  /// Comma-separated names.
  std::vector<std::string> Names(std::string_view text) const;
  /// Comma-separated formulas.
  std::vector<float> Numbers(std::string_view text) const;
  float Number(std::string_view text) const;
  float Variable(std::string_view name) const;
  /// The next number from 0 to 1.
  float Random() const;

 private:
  struct Value {
    float number = 0;
    /// Empty for a single number.
    std::string text;
  };
  const Value& Find(std::string_view name) const;

  const Scope* parent;
  std::map<std::string, Value, std::less<>> values;
  std::uint32_t ownRandom = 1;
  std::uint32_t* random;
};

/// A number from -1 to 1 that depends only on the place, to a thousandth of a unit, and the salt.
float Scatter(glm::vec3 place, std::uint32_t salt);

}  // namespace Pelmar::Bake
