#pragma once

#include <filesystem>

namespace Pelmar::Testing {

/// A fresh folder that goes with the test.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

/// The root of the repository.
std::filesystem::path SourceFolder();

}  // namespace Pelmar::Testing
