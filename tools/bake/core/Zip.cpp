/*
 * Packs files into the bytes of a zip archive and unpacks them again, all in memory, with libzip.
 * Both ways go through Open, which shares the buffer between the archive and its caller. That is
 * how Zip can still read the buffer once the archive is closed.
 */
#include "bake/core/Zip.h"

#include <fmt/format.h>
#include <zip.h>

#include <ctime>
#include <memory>

namespace Pelmar::Bake {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// Each step says which it is: a failure here is rare, and then its step is all there is to go on.
void Require(bool done, std::string_view step) {
  if (!done) throw Error(fmt::format("cannot {} a zip file", step));
}

Archive Open(const Source& source, int flags) {
  Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
  Require(archive != nullptr, "open");
  // An opened archive owns one reference to its source and drops it when closed or discarded. This
  // adds one for the caller's Source, and it comes after the check because a failed open takes
  // none.
  zip_source_keep(source.get());
  return archive;
}

/// Zip files hold local time, so a fixed local date gives the same bytes in every time zone.
std::time_t FixedDate() {
  std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&date);
}

}  // namespace

std::string Zip(const Outputs& files) {
  // libzip writes no archive without entries, so there would be nothing to read back below.
  if (files.empty()) return {};
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  Archive archive = Open(buffer, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : files) {
    // This only points at the bytes; libzip reads them in zip_close, so `files` must stay
    // unchanged until then.
    zip_source_t* entry = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive.get(), name.c_str(), entry, ZIP_FL_ENC_UTF_8);
    Require(added >= 0, "add an entry to");
    const auto index = static_cast<zip_uint64_t>(added);
    // These formats are compressed already, and deflating them again would gain next to nothing.
    const bool packed = name.ends_with(".png") || name.ends_with(".ogg");
    constexpr zip_uint32_t kLevel = 6;
    zip_set_file_compression(archive.get(), index, packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, packed ? 0 : kLevel);
    zip_file_set_mtime(archive.get(), index, FixedDate(), 0);
  }
  if (zip_close(archive.get()) != 0) {
    // A failed close leaves the archive open, so its error can still be read, and the Archive then
    // discards it.
    throw Error(fmt::format("cannot write a zip file: {}", zip_strerror(archive.get())));
  }
  // A successful close has freed the archive; without the release it would be freed twice.
  static_cast<void>(archive.release());

  zip_stat_t facts;
  Require(zip_source_stat(buffer.get(), &facts) == 0 && zip_source_open(buffer.get()) == 0, "open what was written to");
  std::string bytes(facts.size, '\0');
  Require(zip_source_read(buffer.get(), bytes.data(), bytes.size()) == std::ssize(bytes), "read back");
  zip_source_close(buffer.get());
  return bytes;
}

Outputs Unzip(const std::string& archive) {
  const Source buffer(zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr), zip_source_free);
  const Archive opened = Open(buffer, ZIP_RDONLY);
  Outputs files;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(zip_get_num_entries(opened.get(), 0)); ++i) {
    zip_stat_t facts;
    Require(zip_stat_index(opened.get(), i, 0, &facts) == 0, "list");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(opened.get(), i, 0), zip_fclose);
    std::string bytes(facts.size, '\0');
    char beyond = 0;  // reading past the end is what checks the CRC
    Require(file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                zip_fread(file.get(), &beyond, 1) == 0,
            "read an entry of");
    // If a name occurs twice, the later entry wins.
    files[facts.name] = std::move(bytes);
  }
  return files;
}

}  // namespace Pelmar::Bake
