/*
 * Holds one JSON value in a variant, reads it by type, edits it and writes it as text. Reading a
 * wrong type does not throw: the As methods return nothing, while Items, Members, operator[] and
 * At fall back to shared empty values, so lookups can be chained through absent members. Set and
 * Push instead turn the value into an object or array first. Dump hands over to Write, which
 * recurses through the tree and carries the indentation depth along.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pelmar {
namespace {

// operator[] and At return a reference to this when they find nothing, so it has to outlive every
// call.
const Json kNull;

/// The length of the well-formed UTF-8 sequence that opens `text`, or 0.
std::size_t SequenceLength(std::string_view text) {
  // `text` must not be empty, since the lead byte is read unchecked.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  // Lower bytes are ASCII, continuation bytes or the start of overlong forms; higher ones would
  // pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() < length) return 0;
  // Four lead bytes narrow the range of the second byte: E0 and F0 to exclude overlong forms, ED
  // to exclude surrogates, F4 to stay within U+10FFFF. So E2 82 AC passes with length 3, while ED
  // A0 80 fails because A0 is above 9F.
  const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

/// Broken UTF-8 is replaced, so that whatever is written can be read back.
void WriteText(std::string& out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    const std::size_t length = c < 0x80 ? 1 : SequenceLength(text);
    if (length == 0) {
      out += "\\ufffd";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      out += fmt::format("\\u{:04x}", c);
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += text.substr(0, length);
    }
    // A broken sequence costs one byte at a time, so reading resumes at the very next byte. A
    // cut-off E2 82 therefore becomes two replacement characters.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
  out += '"';
}

void BreakLine(std::string& out, int depth) {
  // A negative depth stands for compact output.
  if (depth < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(double number) : value(number) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first: `other` may be one of our own members.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(value); }

std::optional<bool> Json::AsBool() const {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return std::nullopt;
}

std::optional<std::int64_t> Json::AsLong() const {
  // This is 2^53. Beyond it a double can no longer tell neighbouring whole numbers apart, so such
  // a value is not taken for an integer.
  constexpr double kLargestExact = 9007199254740992.0;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return *whole;
  const auto* real = std::get_if<double>(&value);
  // 3.0 gives 3, while 3.5 gives nothing. NaN fails the first comparison, and the bound keeps the
  // cast within range.
  if (real && std::abs(*real) <= kLargestExact && std::trunc(*real) == *real) return static_cast<std::int64_t>(*real);
  return std::nullopt;
}

std::optional<int> Json::AsInt() const {
  const auto whole = AsLong();
  // A number too large for an int, such as 3000000000, is absent rather than wrapped.
  if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
  return std::nullopt;
}

std::optional<double> Json::AsDouble() const {
  if (const auto* real = std::get_if<double>(&value)) return *real;
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  return std::nullopt;
}

std::optional<float> Json::AsFloat() const {
  const auto real = AsDouble();
  // The test precedes the cast because converting a double outside float's range is undefined. It
  // also turns away infinity and NaN.
  if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
  return std::nullopt;
}

std::optional<std::string> Json::AsString() const {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::nullopt;
}

const Json::Array& Json::Items() const {
  static const Array kNone;
  return IsArray() ? std::get<Array>(value) : kNone;
}

const Json::Object& Json::Members() const {
  static const Object kNone;
  return IsObject() ? std::get<Object>(value) : kNone;
}

// Searches from the front, so the first of several equal keys wins. A value that is no object has
// no members and gives null.
const Json& Json::operator[](std::string_view key) const {
  for (const auto& [name, member] : Members()) {
    if (name == key) return member;
  }
  return kNull;
}

const Json& Json::At(std::size_t index) const { return index < Items().size() ? Items()[index] : kNull; }

Json& Json::Set(std::string_view key, Json member) {
  // Any other value, even a filled array, is discarded here.
  if (!IsObject()) value = Object{};
  auto& members = std::get<Object>(value);
  const auto found = std::ranges::find(members, key, &Object::value_type::first);
  if (found == members.end()) {
    members.emplace_back(key, std::move(member));
  } else {
    // A replaced member keeps its place and a new one goes to the end, so Dump writes members in
    // the order they were first set.
    found->second = std::move(member);
  }
  return *this;
}

void Json::Remove(std::string_view key) {
  // Removes every member with this key; a value that is no object stays as it is.
  if (IsObject()) std::erase_if(std::get<Object>(value), [&](const auto& member) { return member.first == key; });
}

Json& Json::Push(Json item) {
  if (!IsArray()) value = Array{};
  std::get<Array>(value).push_back(std::move(item));
  return *this;
}

bool Json::operator==(const Json& other) const {
  // Only numbers can be equal across types: the integer 1 equals the double 1.0. Other types give
  // no double, so null and false differ.
  if (value.index() != other.value.index()) return AsDouble() && AsDouble() == other.AsDouble();
  return value == other.value;
}

std::string Json::Dump(bool pretty) const {
  std::string out;
  Write(out, pretty ? 0 : -1);
  return out;
}

void Json::Write(std::string& out, int depth) const {
  // A negative depth is passed down unchanged, so the whole tree stays compact.
  const int inner = depth < 0 ? depth : depth + 1;
  const auto list = [&](char open, char close, const auto& entries, auto writeEntry) {
    out += open;
    for (const auto& entry : entries) {
      // Comparing addresses finds the first entry, which gets no comma, even if a later entry has
      // an equal value.
      if (&entry != &entries.front()) out += ',';
      BreakLine(out, inner);
      writeEntry(entry);
    }
    // An empty list stays "[]" even in pretty output; otherwise the closing sign returns to the
    // outer depth. Pretty [1] takes three lines, with the 1 indented by two spaces.
    if (!entries.empty()) BreakLine(out, depth);
    out += close;
  };
  if (const auto* flag = std::get_if<bool>(&value)) {
    out += *flag ? "true" : "false";
  } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    out += std::to_string(*whole);
  } else if (const auto* real = std::get_if<double>(&value); real && std::isfinite(*real)) {
    out += fmt::format("{}", *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    WriteText(out, *text);
  } else if (IsArray()) {
    list('[', ']', Items(), [&](const Json& item) { item.Write(out, inner); });
  } else if (IsObject()) {
    list('{', '}', Members(), [&](const auto& member) {
      WriteText(out, member.first);
      out += depth < 0 ? ":" : ": ";
      member.second.Write(out, inner);
    });
  } else {
    // Besides null itself, NaN and the infinities end up here, as JSON has no notation for them.
    out += "null";
  }
}

}  // namespace Pelmar
