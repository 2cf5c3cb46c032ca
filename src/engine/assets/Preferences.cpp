/*
 * Keeps a JSON object in memory, loaded from a file when constructed and written back by Save.
 * Changes set a flag, and without it Save does nothing.
 */
#include "engine/assets/Preferences.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/core/Log.h"

namespace Pelmar::Engine {

Preferences::Preferences(std::filesystem::path storeFile) : file(std::move(storeFile)) {
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;
  try {
    Json stored = Json::Parse(Files::Read(file));
    // `values` is replaced only after the whole file has parsed as an object, so a failure leaves
    // it empty and not half filled.
    if (!stored.IsObject()) throw JsonError("expected an object");
    values = std::move(stored);
  } catch (const std::runtime_error& error) {
    Log::Error(fmt::format("cannot read {}, so the defaults apply: {}", file.string(), error.what()));
    Guarded([this] { Files::SetAside(file); });
  }
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return values[key].AsString().value_or(std::move(fallback));
}

void Preferences::Set(std::string_view key, Json value) {
  // Storing an equal value doesn't count as a change, so it causes no write.
  if (values[key] == value) return;
  values.Set(key, std::move(value));
  changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
  // Has to look before the key is removed.
  changed |= HasKey(key);
  values.Remove(key);
}

void Preferences::DeleteAll() {
  values = Json::Object{};
  changed = true;
}

void Preferences::Save() {
  if (!changed) return;
  try {
    // A store without a file writes nothing, yet its flag is still cleared.
    if (!file.empty()) Files::Save(file, values.Dump(/*pretty=*/true));
    changed = false;
  } catch (const Files::Error& error) {
    Log::Error(error.what());
  }
}

}  // namespace Pelmar::Engine
