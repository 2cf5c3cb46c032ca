/*
 * Turns bundle names into addresses and listed file names into paths, both by way of an index that
 * is read once, at construction.
 */
#include "backend/Bundles.h"

#include "base/Files.h"

namespace Pelmar::Backend {

Bundles::Bundles(const std::filesystem::path& contentFolder, std::string addressBase)
    : folder(contentFolder / "bundles"), base(std::move(addressBase)) {
  if (std::filesystem::exists(folder / "index.json")) index = Json::Parse(Files::Read(folder / "index.json"));
}

std::string Bundles::Address(std::string_view name) const {
  const auto fileName = index[name].AsString();
  return fileName ? base + "/" + *fileName : "";
}

std::optional<std::filesystem::path> Bundles::File(std::string_view fileName) const {
  for (const auto& entry : index.Members()) {
    // An entry that isn't a text gives an empty optional, which equals no file name.
    if (entry.second.AsString() == fileName) return folder / fileName;
  }
  return std::nullopt;
}

}  // namespace Pelmar::Backend
