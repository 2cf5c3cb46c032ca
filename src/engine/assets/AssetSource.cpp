/*
 * Serves assets from a folder on disk, refusing names that would lead out of it, and hands out the
 * world's shared source of built-in content.
 */
#include "engine/assets/AssetSource.h"

#include <algorithm>

#include "base/Files.h"
#include "engine/core/World.h"

namespace Pelmar::Engine {
namespace {

struct BuiltinSource : FolderSource {
  BuiltinSource() : FolderSource(Files::BakedContentFolder() / "builtin") {}
};

/// Names can come from bundles, which come from outside.
bool StaysInside(const std::filesystem::path& file) {
  // An absolute name would replace the folder when joined with `/`. Just a whole ".." part counts,
  // so "a..b" passes and "a/../b" doesn't.
  return file.is_relative() && std::find(file.begin(), file.end(), "..") == file.end();
}

}  // namespace

AssetSource& AssetSource::Builtin() { return World::Get<BuiltinSource>(); }

bool FolderSource::Has(std::string_view file) const {
  std::error_code ignored;
  return StaysInside(file) && std::filesystem::is_regular_file(folder / file, ignored);
}

std::string FolderSource::Read(std::string_view file) const {
  if (!StaysInside(file)) throw Files::Error(std::string(file) + ": lies outside " + Name());
  return Files::Read(folder / file);
}

}  // namespace Pelmar::Engine
