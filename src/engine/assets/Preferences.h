#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "engine/core/System.h"

namespace Pelmar::Engine {

/// Small values by key that outlast the game: `World::Get<Preferences>()`. They reach the disk at Save, and when the
/// world ends. A key that is missing, or holds a text where a number is asked for, reads as the fallback.
class Preferences : public System {
 public:
  static constexpr std::string_view kFileName = "preferences.json";

  /// In memory only.
  Preferences() = default;
  /// An unreadable file is set aside and logged, and the store starts empty.
  explicit Preferences(std::filesystem::path storeFile);

  bool HasKey(std::string_view key) const { return values.Has(key); }
  int GetInt(std::string_view key, int fallback = 0) const { return values[key].AsInt().value_or(fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return values[key].AsFloat().value_or(fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, static_cast<double>(value)); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// A failure is logged and leaves the old file whole; the next Save tries again.
  void Save();
  bool HasUnsavedChanges() const { return changed; }

  /// Last of all, so that what the other systems store as they end is kept.
  ~Preferences() override { Save(); }

 private:
  void Set(std::string_view key, Json value);

  std::filesystem::path file;
  Json values = Json::Object{};
  bool changed = false;
};

}  // namespace Pelmar::Engine
