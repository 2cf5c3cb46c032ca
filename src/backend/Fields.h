#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Pelmar::Backend {

/// Strict reading of a JSON object, which must outlive it. A member that is missing, mistyped or out of range throws a
/// BadRequest that names it.
class Fields {
 public:
  static constexpr int kLargest = 1'000'000'000;
  static constexpr std::size_t kLongestText = 256;

  explicit Fields(const Json& object) : json(&object) {}

  bool Has(std::string_view key) const { return json->Has(key); }
  int Int(std::string_view key, int least = 0, int most = kLargest) const;
  int IntOr(std::string_view key, int absent, int least = 0) const { return Has(key) ? Int(key, least) : absent; }
  double Number(std::string_view key) const;
  /// False when absent.
  bool Flag(std::string_view key) const;
  std::string Text(std::string_view key, std::size_t longest = kLongestText) const;
  /// The index of the text among `names`.
  int Choice(std::string_view key, std::span<const std::string_view> names) const;
  Fields Object(std::string_view key) const;

  /// Lists are never empty; with a `count`, they have just that many entries. Whole numbers are not negative.
  std::vector<int> Ints(std::string_view key, std::size_t count = 0) const;
  std::vector<double> Numbers(std::string_view key, std::size_t count) const;
  std::vector<int> Choices(std::string_view key, std::span<const std::string_view> names) const;
  std::vector<Fields> Objects(std::string_view key) const;

  const Json& Raw() const { return *json; }

 private:
  const Json::Array& List(std::string_view key, std::size_t count) const;

  const Json* json;
};

}  // namespace Pelmar::Backend
