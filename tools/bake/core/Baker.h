#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

struct BakeOptions {
  std::filesystem::path source;
  /// Belongs to the baker: it removes every file there that it did not make.
  std::filesystem::path output;
  std::filesystem::path cache;
  /// The step whose cached results are not trusted.
  std::string freshStep;
};

struct BakeResult {
  /// What the jobs made, with the bundles still unpacked.
  Outputs outputs;
  int jobs = 0;
  /// Jobs that had to run.
  int baked = 0;
  int written = 0;
  int removed = 0;
};

/// Brings the output folder up to date. When sources are refused it throws Error, with a line for each, and leaves the
/// folder as it was.
BakeResult BakeAll(std::span<const Step> steps, const BakeOptions& options);

}  // namespace Pelmar::Bake
