#pragma once

#include <filesystem>

/// Where the interface finds `fonts/` and `art/`.
namespace Pelmar::Engine::UiContent {

/// The baked `builtin` folder, unless another was set.
const std::filesystem::path& Folder();
/// For tests; what was loaded before stays loaded.
void SetFolder(std::filesystem::path folder);

}  // namespace Pelmar::Engine::UiContent
