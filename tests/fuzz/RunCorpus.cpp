// Runs a fuzz target without the fuzzer, as a plain test: over each file of the folders it is given, and over copies
// of each that are cut short or have bytes changed, the same every time.
#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "base/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace {

constexpr int kVariants = 40;
constexpr std::uintmax_t kMostBytes = 64 << 10;  // larger files only make the test slower

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

}  // namespace

/// pelmar-corpus-NAME FOLDER...
int main(int count, char** arguments) {
  int inputs = 0;
  std::minstd_rand dice(1);
  for (int at = 1; at < count; ++at) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(arguments[at])) {
      if (!entry.is_regular_file() || entry.file_size() > kMostBytes) continue;
      const std::string original = Pelmar::Files::Read(entry.path());
      Run(original);
      for (int variant = 0; variant < kVariants && !original.empty(); ++variant) {
        std::string changed = original;
        if (variant % 4 == 0) {
          changed.resize(dice() % changed.size());
        } else {
          for (int bytes = 1 + variant % 3; bytes > 0; --bytes) {
            changed[dice() % changed.size()] = static_cast<char>(dice());
          }
        }
        Run(changed);
      }
      inputs += 1 + kVariants;
    }
  }
  fmt::print("{} inputs\n", inputs);
  return inputs > 0 ? 0 : 1;
}
