/*
 * Reads and parses one JSON file, turning a parse error into an AssetError that names the file and
 * its source.
 */
#include "game/framework/loading/JsonFile.h"

#include <fmt/format.h>

#include "engine/assets/AssetError.h"

namespace Pelmar::Core {

Json ReadJsonFile(const Engine::AssetSource& source, std::string_view file) {
  try {
    return Json::Parse(source.Read(file));
  } catch (const JsonError& error) {
    throw Engine::AssetError(fmt::format("{} in {}: {}", file, source.Name(), error.what()));
  }
}

}  // namespace Pelmar::Core
