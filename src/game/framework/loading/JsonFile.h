#pragma once

#include <string_view>

#include "base/Json.h"
#include "engine/assets/AssetSource.h"

namespace Pelmar::Core {

/// Throws an error that names the file.
Json ReadJsonFile(const Engine::AssetSource& source, std::string_view file);

/// For `source.Load<JsonFile>(name)`, which parses it once.
struct JsonFile {
  static std::shared_ptr<JsonFile> Load(Engine::AssetSource& source, std::string_view file) {
    return std::make_shared<JsonFile>(JsonFile{ReadJsonFile(source, file)});
  }

  Json json;
};

}  // namespace Pelmar::Core
