/*
 * Checks and converts the members of a JSON object. The public methods look a member up and hand
 * it to a free converter, which returns the plain value or throws an error made by Expected. The
 * list methods first pass through List, which checks the length, and then use the same converters
 * on each entry, so single values and lists follow the same rules.
 */
#include "backend/Fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/RequestError.h"

namespace Pelmar::Backend {
namespace {

// Only makes the error; the callers throw it.
RequestError Expected(std::string_view key, std::string_view what) {
  return BadRequest(fmt::format("\"{}\" must be {}", key, what));
}

// Both bounds are allowed values. A value that isn't a whole number fails with the same message as
// one out of range.
int ToInt(const Json& value, std::string_view key, int least, int most) {
  const auto number = value.AsInt();
  if (number && *number >= least && *number <= most) return *number;
  throw Expected(key, fmt::format("a whole number from {} to {}", least, most));
}

double ToNumber(const Json& value, std::string_view key) {
  if (const auto number = value.AsDouble()) return *number;
  throw Expected(key, "a number");
}

// The result is a position, so the order of `names` matters: among "a", "b" and "c", the text "c"
// gives 2.
int ToChoice(const Json& value, std::string_view key, std::span<const std::string_view> names) {
  const auto found = std::find(names.begin(), names.end(), value.AsString().value_or(""));
  if (found == names.end()) throw Expected(key, fmt::format("one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

Fields ToObject(const Json& value, std::string_view key) {
  if (!value.IsObject()) throw Expected(key, "an object");
  return Fields(value);
}

}  // namespace

int Fields::Int(std::string_view key, int least, int most) const { return ToInt((*json)[key], key, least, most); }

double Fields::Number(std::string_view key) const { return ToNumber((*json)[key], key); }

bool Fields::Flag(std::string_view key) const {
  // Only absence means false; a member that is there but isn't a boolean throws.
  if (!Has(key)) return false;
  if (const auto flag = (*json)[key].AsBool()) return *flag;
  throw Expected(key, "true or false");
}

std::string Fields::Text(std::string_view key, std::size_t longest) const {
  auto text = (*json)[key].AsString();
  // Counts bytes and not characters, so in UTF-8 an accented letter takes two or more.
  if (!text || text->size() > longest) throw Expected(key, fmt::format("a text of at most {} bytes", longest));
  return *std::move(text);
}

int Fields::Choice(std::string_view key, std::span<const std::string_view> names) const {
  return ToChoice((*json)[key], key, names);
}

Fields Fields::Object(std::string_view key) const { return ToObject((*json)[key], key); }

std::vector<int> Fields::Ints(std::string_view key, std::size_t count) const {
  std::vector<int> numbers;
  // Entries are reported under the list's key, without their position.
  for (const Json& entry : List(key, count)) numbers.push_back(ToInt(entry, key, 0, kLargest));
  return numbers;
}

std::vector<double> Fields::Numbers(std::string_view key, std::size_t count) const {
  std::vector<double> numbers;
  for (const Json& entry : List(key, count)) numbers.push_back(ToNumber(entry, key));
  return numbers;
}

std::vector<int> Fields::Choices(std::string_view key, std::span<const std::string_view> names) const {
  std::vector<int> choices;
  for (const Json& entry : List(key, 0)) choices.push_back(ToChoice(entry, key, names));
  return choices;
}

std::vector<Fields> Fields::Objects(std::string_view key) const {
  std::vector<Fields> objects;
  for (const Json& entry : List(key, 0)) objects.push_back(ToObject(entry, key));
  return objects;
}

// A count of 0 stands for any length but none. With a count of 4, an empty list fails the first
// test and the message asks for a list of 4. The result is a reference and not a copy, so it is
// for use while the JSON lives.
const Json::Array& Fields::List(std::string_view key, std::size_t count) const {
  const Json::Array& items = (*json)[key].Items();
  if (count > 0 && items.size() != count) throw Expected(key, fmt::format("a list of {}", count));
  if (items.empty()) throw Expected(key, "a list with entries");
  return items;
}

}  // namespace Pelmar::Backend
