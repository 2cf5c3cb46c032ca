/*
 * Keeps named texts in a map in which Set overwrites and FillFrom only adds, so what was set
 * before the file is read wins over it.
 */
#include "engine/host/Settings.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "base/Json.h"

namespace Pelmar::Engine {

void Settings::FillFrom(const std::filesystem::path& file) {
  try {
    const Json json = Json::Parse(Files::Read(file), /*allowComments=*/true);
    if (!json.IsObject()) throw JsonError("expected an object");
    for (const auto& [name, value] : json.Members()) {
      if (!value.AsString()) throw JsonError(fmt::format("{} must be a text in quotes", name));
      // `emplace` leaves a name that has a value as it is. Members ahead of a faulty one are
      // already stored when the error is thrown.
      values.emplace(name, *value.AsString());
    }
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), error.what()));
  }
}

std::string Settings::Get(std::string_view name) const {
  const auto found = values.find(name);
  return found == values.end() ? std::string() : found->second;
}

void Settings::Set(std::string_view name, std::string value) { values[std::string(name)] = std::move(value); }

}  // namespace Pelmar::Engine
