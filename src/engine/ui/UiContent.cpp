/*
 * Keeps one folder path for the whole process, set to the baked `builtin` folder on first use
 * until SetFolder() replaces it.
 */
#include "engine/ui/UiContent.h"

#include "base/Files.h"

namespace Pelmar::Engine::UiContent {
namespace {

std::filesystem::path& Current() {
  static std::filesystem::path folder = Files::BakedContentFolder() / "builtin";
  return folder;
}

}  // namespace

const std::filesystem::path& Folder() { return Current(); }

void SetFolder(std::filesystem::path folder) { Current() = std::move(folder); }

}  // namespace Pelmar::Engine::UiContent
