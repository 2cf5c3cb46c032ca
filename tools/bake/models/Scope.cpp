/*
 * Works out the text of a model source as numbers or names. Text replaces each $name first, then
 * Formula parses and evaluates what is left in one pass, asking the scope for bare names and
 * random numbers. Scopes are chained by pointer, so an outer scope must outlive the ones inside
 * it. The chain shares one random state, so the order of evaluation decides which number a formula
 * draws.
 */
#include "bake/models/Scope.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/core/Step.h"

namespace Pelmar::Bake {
namespace {

// Loses nothing: the shifts and the products with odd numbers can all be undone, so different
// inputs give different outputs.
std::uint32_t Stir(std::uint32_t bits) {
  bits = (bits ^ (bits >> 16)) * 0x7feb352du;
  bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
  return bits ^ (bits >> 16);
}

// Keeps the upper 24 bits, as many as a float holds exactly, so the result stays below 1.
float Fraction(std::uint32_t bits) { return static_cast<float>(bits >> 8) / (1 << 24); }

bool IsNameLetter(char letter) { return std::isalnum(static_cast<unsigned char>(letter)) != 0; }

float Noise(glm::vec2 place) {
  const glm::vec2 cell = glm::floor(place);
  const glm::vec2 share = glm::smoothstep(0.0f, 1.0f, place - cell);
  const auto corner = [&](float x, float y) { return Scatter({cell.x + x, cell.y + y, 0}, 7); };
  return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x), glm::mix(corner(0, 1), corner(1, 1), share.x),
                  share.y);
}

class Formula {
 public:
  Formula(std::string_view source, const Scope& variables) : text(source), scope(variables) {}

  std::vector<float> Whole() {
    std::vector<float> numbers = List();
    const bool finite = std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
    // Text left over is refused, like the "<3" of "1<2<3", and so is a division by zero that
    // reaches the result. Blanks are not skipped, so "1 + 2" fails too.
    if (at < text.size() || !finite) Refuse();
    return numbers;
  }

 private:
  std::vector<float> List() {
    std::vector<float> numbers{Comparison()};
    while (Take(',')) numbers.push_back(Comparison());
    return numbers;
  }

  float Comparison() {
    const float left = Sum();
    if (Take('<')) return left < Sum() ? 1 : 0;
    if (Take('>')) return left > Sum() ? 1 : 0;
    return left;
  }

  float Sum() {
    float value = Product();
    while (Take('+') || Take('-')) {
      // The sign has to be read before Product moves `at`. Working from the left, 7-2-1 gives 4.
      const bool adding = text[at - 1] == '+';
      value += adding ? Product() : -Product();
    }
    return value;
  }

  float Product() {
    float value = Factor();
    while (Take('*') || Take('/') || Take('%')) {
      const char sign = text[at - 1];
      const float right = Factor();
      value = sign == '*' ? value * right : sign == '/' ? value / right : glm::mod(value, right);
    }
    return value;
  }

  float Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) return Closed(Comparison());
    // Letters are tried before numbers, because from_chars would also accept "inf" and "nan". A
    // bracket after the name makes it a function, so a variable may share its name.
    if (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) {
      const std::size_t start = at;
      while (at < text.size() && IsNameLetter(text[at])) ++at;
      const std::string_view name = text.substr(start, at - start);
      return Take('(') ? Closed(Call(name, List())) : scope.Variable(name);
    }
    float number = 0;
    const auto [end, fault] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    if (fault != std::errc()) Refuse();
    at = static_cast<std::size_t>(end - text.data());
    return number;
  }

  float Call(std::string_view name, const std::vector<float>& values) const {
    const auto is = [&](std::string_view known, std::size_t count) { return name == known && values.size() == count; };
    const float first = values[0];
    if (is("sin", 1)) return std::sin(glm::radians(first));
    if (is("cos", 1)) return std::cos(glm::radians(first));
    if (is("abs", 1)) return std::abs(first);
    if (is("floor", 1)) return std::floor(first);
    // A negative value counts as 0 here and as the base of pow, so pow(-2,2) gives 0.
    if (is("sqrt", 1)) return std::sqrt(std::max(first, 0.0f));
    if (is("pow", 2)) return std::pow(std::max(first, 0.0f), values[1]);
    if (is("min", 2)) return std::min(first, values[1]);
    if (is("max", 2)) return std::max(first, values[1]);
    if (is("rand", 2)) return glm::mix(first, values[1], scope.Random());
    if (is("noise", 2)) return Noise({first, values[1]});
    if (is("mix", 3)) return glm::mix(first, values[1], values[2]);
    if (is("ease", 3)) return glm::smoothstep(first, values[1], values[2]);
    Refuse();
  }

  float Closed(float value) {
    if (!Take(')')) Refuse();
    return value;
  }

  bool Take(char letter) {
    if (at >= text.size() || text[at] != letter) return false;
    ++at;
    return true;
  }

  [[noreturn]] void Refuse() const { throw Error(fmt::format("can't work out \"{}\"", text)); }

  std::string_view text;
  const Scope& scope;
  std::size_t at = 0;
};

}  // namespace

float Scatter(glm::vec3 place, std::uint32_t salt) {
  for (int axis = 0; axis < 3; ++axis) {
    // Each axis is stirred into the result of the one before, so the order of the coordinates
    // counts. The added fraction moves the rounding border off the half thousandths: 0.4999 and
    // 0.5001 thousandths both become 1.
    salt = Stir(salt + static_cast<std::uint32_t>(std::lround(place[axis] * 1000 + 0.137f)) + 0x9e3779b9u);
  }
  return Fraction(salt) * 2 - 1;
}

void Scope::Set(const std::string& name, std::string_view text, const Scope& from) {
  // This stands outside the try: an unknown $name is an error, while an unknown bare name is kept
  // as text.
  Value value{.text = from.Text(text)};
  try {
    const std::vector<float> numbers = from.Numbers(value.text);
    // Worked out once, so a rand in the formula is drawn here and later readers get the same
    // number. A list is kept as text: "1+1.5,3*0.5" becomes "2.5,1.5".
    values[name] = {numbers[0], numbers.size() == 1 ? "" : fmt::format("{}", fmt::join(numbers, ","))};
  } catch (const Error&) {
    // A name, or a formula over variables that only exist where it is used.
    values[name] = std::move(value);
  }
}

void Scope::Seed(std::string_view text) {
  *random = 1;
  for (const char letter : text) *random = Stir(*random + static_cast<unsigned char>(letter));
}

std::string Scope::Text(std::string_view text) const {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at++] != '$') {
      result += text[at - 1];
      continue;
    }
    const std::size_t start = at;
    while (at < text.size() && IsNameLetter(text[at])) ++at;
    const Value& value = Find(text.substr(start, at - start));
    // Inserted text gets no brackets: with x kept as "n+1", "$x*2" becomes "n+1*2".
    result += value.text.empty() ? fmt::format("{}", value.number) : value.text;
  }
  return result;
}

std::vector<std::string> Scope::Names(std::string_view text) const {
  std::vector<std::string> names(1);
  for (const char letter : Text(text)) {
    if (letter == ',') {
      names.emplace_back();
    } else {
      names.back() += letter;
    }
  }
  return names;
}

// Formula only views the text, so it must finish within this statement, while the temporary string
// lives.
std::vector<float> Scope::Numbers(std::string_view text) const { return Formula(Text(text), *this).Whole(); }

float Scope::Number(std::string_view text) const {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 1) throw Error(fmt::format("\"{}\" should be one number", text));
  return numbers[0];
}

float Scope::Variable(std::string_view name) const {
  const Value& value = Find(name);
  if (!value.text.empty()) throw Error(fmt::format("{0} is no single number: write ${0}", name));
  return value.number;
}

// Const, yet it advances the shared state. The odd step visits all 2^32 states before one comes
// back.
float Scope::Random() const { return Fraction(Stir(*random += 0x9e3779b9u)); }

const Scope::Value& Scope::Find(std::string_view name) const {
  for (const Scope* scope = this; scope; scope = scope->parent) {
    if (const auto found = scope->values.find(name); found != scope->values.end()) return found->second;
  }
  throw Error(fmt::format("there is no variable \"{}\"", name));
}

}  // namespace Pelmar::Bake
