#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Pelmar::Engine {

/// A zip file in memory. It trusts nothing in it, and never touches the disk.
class ZipArchive {
 public:
  /// The most that all entries together may unpack to.
  static constexpr std::uint64_t kMostBytes = 512 << 20;

  /// Throws AssetError, which mentions `archiveName`, as does Read.
  ZipArchive(std::string archiveName, std::string content);
  ZipArchive(const ZipArchive&) = delete;

  bool Has(std::string_view entry) const { return entries.contains(entry); }
  std::string Read(std::string_view entry) const;
  /// The files in it, sorted.
  std::vector<std::string> Entries() const;

 private:
  struct Entry {
    std::uint64_t index;
    std::uint64_t size;
  };

  void Open();
  void ListEntries();
  [[noreturn]] void Fail(std::string_view reason) const;

  std::string name;
  std::string bytes;
  std::unique_ptr<zip, void (*)(zip*)> archive;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace Pelmar::Engine
