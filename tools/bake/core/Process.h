#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmar::Bake {

/// Runs a program without a shell, feeding it `input`, and returns its standard output. Throws Error, with what the
/// program complained of, when it is missing or fails.
std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input = {});

/// A temporary folder for programs that insist on files.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::filesystem::path operator/(std::string_view name) const { return path / name; }

 private:
  std::filesystem::path path;
};

/// Replaces a file in one move, creating folders. Unlike Files::Save it doesn't wait for the disk, and other
/// processes may write the same file at the same time.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace Pelmar::Bake
