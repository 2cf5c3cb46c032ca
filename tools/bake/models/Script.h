#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Bake {

/// One line of a model source: `word argument key=value { body }`. docs/models.md describes the language.
struct Statement {
  /// Null when the statement has no such setting.
  const std::string* Find(std::string_view key) const;

  std::string word;
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> settings;
  std::vector<Statement> body;
  /// "file:line", for errors.
  std::string place;
};

struct Script {
  /// With the statements of each included file in place of its first `include`.
  std::vector<Statement> statements;
  std::set<std::filesystem::path> included;
};

/// Throws Error.
Script ReadScript(const std::filesystem::path& file);

}  // namespace Pelmar::Bake
