/*
 * Makes a uniquely named folder and removes it with its contents on destruction; the repository
 * root is found from the running program's own path.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Pelmar::Testing {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "pelmar-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  // Takes the errors, as a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

// Test programs lie in build/PRESET/bin.
std::filesystem::path SourceFolder() {
  // From /repo/build/debug/bin three steps up lead to /repo/.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../..").lexically_normal();
}

}  // namespace Pelmar::Testing
