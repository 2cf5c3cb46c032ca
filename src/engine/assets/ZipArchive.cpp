/*
 * Reads a zip archive held in memory through libzip. Construction opens it and lists its files,
 * checking every entry's path and the total unpacked size, so a bad archive fails before anything
 * is unpacked. Read then finds an entry in that list and holds the unpacked data to the size noted
 * there.
 */
#include "engine/assets/ZipArchive.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/assets/AssetError.h"

namespace Pelmar::Engine {
namespace {

// Compares whole path parts: "a/../b" and an absolute path are refused, while "a..b/c" passes.
bool StaysInside(const std::filesystem::path& entry) {
  return entry.is_relative() && std::ranges::none_of(entry, [](const auto& part) { return part == ".."; });
}

}  // namespace

ZipArchive::ZipArchive(std::string archiveName, std::string content)
    : name(std::move(archiveName)), bytes(std::move(content)), archive(nullptr, zip_discard) {
  Open();
  ListEntries();
}

void ZipArchive::Open() {
  if (bytes.empty()) Fail("it is empty");
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads straight from `bytes`, which must stay
  // unchanged for as long as the archive is open.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source) archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  // Copied before the error is released, since the text may belong to it.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  if (archive) return;
  // An opened archive takes over the source, but after a failure it is still ours to free.
  zip_source_free(source);
  Fail(reason);
}

void ZipArchive::ListEntries() {
  std::uint64_t room = kMostBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t facts;
    if (zip_stat_index(archive.get(), index, 0, &facts) != 0 || !facts.name) Fail(zip_strerror(archive.get()));
    const std::string entry = facts.name;
    if (!StaysInside(entry)) Fail(fmt::format("the entry {} points outside it", entry));
    // Compared before subtracting, so the unsigned `room` can't wrap. With 10 left, sizes of 6 and
    // 5 fail at the second, as only 4 remain.
    if (facts.size > room) Fail("it is too large");
    room -= facts.size;
    // A name that ends in '/' is a directory, so Read and Entries don't know it.
    if (!entry.ends_with('/')) entries.emplace(entry, Entry{facts.index, facts.size});
  }
}

std::string ZipArchive::Read(std::string_view entry) const {
  const auto found = entries.find(entry);
  if (found == entries.end()) Fail(fmt::format("it has no {}", entry));
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), found->second.index, 0),
                                                               zip_fclose);
  if (!file) Fail(fmt::format("{}: {}", entry, zip_strerror(archive.get())));

  // Reading on to the very end is what makes libzip test the checksum.
  std::string content;
  std::array<char, 65536> chunk;
  while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
    if (count < 0) Fail(fmt::format("{}: {}", entry, zip_file_strerror(file.get())));
    content.append(chunk.data(), static_cast<std::size_t>(count));
    // Data that unpacks to more than the listed size is dropped after at most one chunk too many,
    // and the check below then refuses it.
    if (content.size() > found->second.size) break;
  }
  if (content.size() != found->second.size) Fail(fmt::format("{} has the wrong size", entry));
  return content;
}

std::vector<std::string> ZipArchive::Entries() const {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const auto& [entry, where] : entries) names.push_back(entry);
  return names;
}

// Always throws, so callers can use what they have just tested without another check.
void ZipArchive::Fail(std::string_view reason) const {
  throw AssetError(fmt::format("cannot read the bundle {}: {}", name, reason));
}

}  // namespace Pelmar::Engine
