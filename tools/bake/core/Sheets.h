#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

/// A request for contact sheets: labelled grids of pictures, to judge art by.
class Sheets {
 public:
  struct Cell {
    std::string label;
    std::string png;
  };
  struct Layout {
    int columns = 6;
    /// Pixels; pictures are scaled to fit.
    int cellWidth = 256;
    int cellHeight = 256;
    std::string background = "#BFE3F7";
  };

  Sheets(std::filesystem::path sources, const Outputs& outputs, std::filesystem::path target, std::string wanted);

  /// Whether the sheet of that name was asked for.
  bool Wants(std::string_view name) const;
  /// Writes NAME.png and prints its path.
  void Save(std::string_view name, const std::vector<Cell>& cells, const Layout& layout) const;

  const std::filesystem::path content;
  /// What all jobs made, with the bundles still unpacked.
  const Outputs& baked;

 private:
  std::filesystem::path folder;
  std::string filter;
};

}  // namespace Pelmar::Bake
