/*
 * Reads whole files and replaces them by writing a neighbour with ".new" added and renaming it
 * into place. Save and SaveUnsynced share Write; Save also syncs the data before the rename and
 * the folder after it, and Sync does both later. Saves of the same file share that one neighbour,
 * so they must not overlap.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace Pelmar::Files {
namespace fs = std::filesystem;
namespace {

struct Descriptor {
  explicit Descriptor(int opened) : fd(opened) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  int fd;
};

// The default `code` is read at the call, so nothing that may change errno can come between the
// failure and this.
Error Failure(std::string_view verb, const fs::path& file, int code = errno) {
  return Error(fmt::format("cannot {} {}: {}", verb, file.string(), std::generic_category().message(code)));
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(fd, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    // A short write is normal: the loop goes on with the rest.
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

std::string Read(const fs::path& file) {
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0) throw Failure("read", file);
  std::string bytes;
  std::array<char, 65536> chunk;
  // Zero means the end of the file. An error is nonzero too and enters the loop, where an
  // interrupted read is retried.
  while (const ssize_t count = read(in.fd, chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) throw Failure("read", file);
    if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return bytes;
}

namespace {

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : "."; }

void Write(const fs::path& file, std::string_view bytes, Access access, bool synced) {
  std::error_code ignored;  // opening the file reports a missing folder
  fs::create_directories(FolderOf(file), ignored);

  const fs::path fresh = file.string() + ".new";
  unlink(fresh.c_str());  // a leftover would keep its old mode
  const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
  const Descriptor out(open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
  // The order matters: the data is synced before the rename, so after a crash the name does not
  // lead to half-written content.
  if (out.fd < 0 || !WriteAll(out.fd, bytes) || (synced && fsync(out.fd) != 0) ||
      rename(fresh.c_str(), file.c_str()) != 0) {
    // Saved first, because unlink may overwrite errno.
    const int code = errno;
    unlink(fresh.c_str());
    throw Failure("write", file, code);
  }
}

// A rename is lasting only once the folder is synced. Errors here are not reported.
void SyncFolder(const fs::path& file) {
  const Descriptor directory(open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.fd >= 0) fsync(directory.fd);
}

}  // namespace

void Save(const fs::path& file, std::string_view bytes, Access access) {
  Write(file, bytes, access, true);
  SyncFolder(file);
}

void SaveUnsynced(const fs::path& file, std::string_view bytes, Access access) { Write(file, bytes, access, false); }

void Sync(const fs::path& file) {
  // Read access is enough, as fsync flushes the file's data whichever descriptor wrote it.
  const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (in.fd < 0 || fsync(in.fd) != 0) throw Failure("sync", file);
  SyncFolder(file);
}

fs::path SetAside(const fs::path& file) {
  fs::path aside = file.string() + ".damaged";
  // If "a.damaged" is taken, "a.damaged2" is tried next, then "a.damaged3".
  for (int n = 2; access(aside.c_str(), F_OK) == 0; ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
  if (rename(file.c_str(), aside.c_str()) != 0) throw Failure("set aside", file);
  return aside;
}

bool IsPlainName(std::string_view name) {
  constexpr std::size_t kLongest = 200;
  // The ASCII test comes first so that the locale cannot admit other letters.
  const auto plain = [](unsigned char c) { return (c < 0x80 && std::isalnum(c)) || c == '_' || c == '-' || c == '.'; };
  // Refusing a leading dot also rules out "." and "..".
  return !name.empty() && name.size() <= kLongest && name.front() != '.' && std::ranges::all_of(name, plain);
}

// For a program at /opt/x/bin/run this gives /opt/x/content.
fs::path BakedContentFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content"; }

}  // namespace Pelmar::Files
