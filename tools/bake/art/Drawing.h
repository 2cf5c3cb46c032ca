#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/Image.h"

namespace Pelmar::Bake {

/// An SVG source, measured in interface units, with the baking instructions on its root element:
///
///     data-border="left bottom right top"   what keeps its size when the picture is stretched
///     data-pixels-per-unit="1.5"            2 unless given
///     data-uses="things scenery"            files of the shared folder to draw from, besides style.svg
///     data-tiles="8"                        cut into that many pictures, from left to right
struct Drawing {
  /// Throws Error, naming the file.
  static Drawing Read(const std::filesystem::path& file, const std::filesystem::path& sharedFolder);

  /// One picture for each tile. Throws Error.
  std::vector<Image> Render() const;

  std::string svg;
  std::vector<std::filesystem::path> shared;
  std::vector<double> border;
  double pixelsPerUnit = 2;
  int tiles = 1;
};

}  // namespace Pelmar::Bake
