#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Pelmar {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value. Reading never throws: a missing, null or mistyped value is absent. Objects keep their order.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool flag);
  Json(std::int64_t number);
  template <std::integral T>
  Json(T number) : Json(static_cast<std::int64_t>(number)) {}
  Json(double number);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(Array items);
  Json(Object members);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  /// Throws JsonError, saying where, for malformed or absurdly nested text.
  static Json Parse(std::string_view text, bool allowComments = false);
  static std::optional<Json> TryParse(std::string_view text);
  /// One line, or indented when `pretty`.
  std::string Dump(bool pretty = false) const;

  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;

  std::optional<bool> AsBool() const;
  /// A whole number; absent when it has a fraction or does not fit.
  std::optional<int> AsInt() const;
  std::optional<std::int64_t> AsLong() const;
  std::optional<double> AsDouble() const;
  std::optional<float> AsFloat() const;
  std::optional<std::string> AsString() const;
  /// Empty unless this is an array.
  const Array& Items() const;
  /// Empty unless this is an object.
  const Object& Members() const;

  /// The member, or null.
  const Json& operator[](std::string_view key) const;
  /// The item, or null.
  const Json& At(std::size_t index) const;
  bool Has(std::string_view key) const { return !(*this)[key].IsNull(); }

  /// Adds or replaces a member, turning anything else into an object first.
  Json& Set(std::string_view key, Json member);
  void Remove(std::string_view key);
  /// Appends an item, turning anything else into an array first.
  Json& Push(Json item);

  bool operator==(const Json& other) const;

 private:
  void Write(std::string& out, int depth) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace Pelmar
