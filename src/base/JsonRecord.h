/*
 * Converts plain structs to and from Json without a hand-written mapping. PELMAR_RECORD states the
 * field list twice, as text and as a tie of references, and ForEachField walks both in step to
 * pair each name with its field. ReadJson and ToJson pick a branch by type at compile time and
 * call themselves for nested fields, items and optionals. Reading is lenient: fields and items
 * that don't fit are skipped.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "base/Json.h"

/// Lists a plain record's fields; their names are its JSON keys:
///   struct Prize { std::string shortCode; int quantity = 0; PELMAR_RECORD(shortCode, quantity) };
/// Fields may be flags, numbers, enumerations, texts, Json, records, and vectors or optionals of those.
#define PELMAR_RECORD(...)                                      \
  static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
  auto Fields() { return std::tie(__VA_ARGS__); }               \
  auto Fields() const { return std::tie(__VA_ARGS__); }

namespace Pelmar {
namespace JsonDetail {

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsA<Template<Args...>, Template> = true;

template <class Record, class Visit>
void ForEachField(Record& record, Visit visit) {
  std::string_view names = Record::kFieldNames;
  // For "shortCode, quantity" the first call yields shortCode and leaves ", quantity"; the next
  // skips the comma and space and yields quantity.
  const auto nextName = [&names] {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
  };
  // The comma fold runs from left to right, which keeps the names in step with the fields.
  std::apply([&](auto&... fields) { (visit(nextName(), fields), ...); }, record.Fields());
}

template <class T, class Found>
bool Take(T& out, Found found) {
  if (!found) return false;
  out = static_cast<T>(*std::move(found));
  return true;
}

}  // namespace JsonDetail

/// Returns false, leaving `out` as it was, when the value is missing, null or of another type.
template <class T>
bool ReadJson(const Json& json, T& out) {
  if constexpr (std::is_same_v<T, Json>) {
    if (!json.IsNull()) out = json;
    return !json.IsNull();
  } else if constexpr (std::is_same_v<T, bool>) {
    // bool is an integral type too, so this has to come before that branch.
    return JsonDetail::Take(out, json.AsBool());
  } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
    return JsonDetail::Take(out, json.AsInt());
  } else if constexpr (std::is_integral_v<T>) {
    return JsonDetail::Take(out, json.AsLong());
  } else if constexpr (std::is_same_v<T, float>) {
    return JsonDetail::Take(out, json.AsFloat());
  } else if constexpr (std::is_same_v<T, double>) {
    return JsonDetail::Take(out, json.AsDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return JsonDetail::Take(out, json.AsString());
  } else if constexpr (JsonDetail::kIsA<T, std::optional>) {
    // Read aside first, so a failure leaves `out` alone; null therefore doesn't empty an optional
    // that already holds something.
    typename T::value_type inner{};
    if (!ReadJson(json, inner)) return false;
    out = std::move(inner);
    return true;
  } else if constexpr (JsonDetail::kIsA<T, std::vector>) {
    if (!json.IsArray()) return false;
    out.clear();
    for (const Json& entry : json.Items()) {
      // Entries that can't be read are dropped: [1, "x", 3] gives a vector of int with 1 and 3.
      if (typename T::value_type item{}; ReadJson(entry, item)) out.push_back(std::move(item));
    }
    return true;
  } else {
    if (!json.IsObject()) return false;
    // The results of single fields are ignored, so an object counts as read even when none of its
    // members match.
    JsonDetail::ForEachField(out, [&](std::string_view name, auto& field) { ReadJson(json[name], field); });
    return true;
  }
}

/// Absent fields keep their defaults.
template <class T>
T FromJson(const Json& json) {
  T out{};
  ReadJson(json, out);
  return out;
}

/// Empty optionals are left out of a record.
template <class T>
Json ToJson(const T& in) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(in);
  } else if constexpr (JsonDetail::kIsA<T, std::optional>) {
    return in ? ToJson(*in) : Json();
  } else if constexpr (JsonDetail::kIsA<T, std::vector>) {
    Json::Array items;
    for (const auto& item : in) items.push_back(ToJson(item));
    return items;
  } else if constexpr (requires { T::kFieldNames; }) {
    Json::Object members;
    JsonDetail::ForEachField(in, [&](std::string_view name, const auto& field) {
      // Null members are dropped, and reading the record back leaves such fields at their
      // defaults. A vector keeps its nulls.
      if (Json member = ToJson(field); !member.IsNull()) members.emplace_back(name, std::move(member));
    });
    return members;
  } else {
    return Json(in);
  }
}

}  // namespace Pelmar
