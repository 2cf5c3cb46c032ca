#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Pelmar::Engine {

/// Named texts that whoever runs the game supplies: the backend's address, links and the like (docs/settings.md).
class Settings {
 public:
  static constexpr std::string_view kFileName = "settings.json";
  /// The hosted backend's address; empty for the embedded one.
  static constexpr std::string_view kBackend = "BACKEND";

  /// Takes the values not yet set from a JSON object of texts. Throws std::runtime_error, naming the file.
  void FillFrom(const std::filesystem::path& file);

  /// Empty unless set.
  std::string Get(std::string_view name) const;
  void Set(std::string_view name, std::string value);

 private:
  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Pelmar::Engine
