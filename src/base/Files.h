#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files as strings of bytes.
namespace Pelmar::Files {

/// Its text names the file and the reason.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class Access { Everyone, OwnerOnly };

/// Throws Error.
std::string Read(const std::filesystem::path& file);

/// Writes a new file, syncs it and renames it over the old one, so a crash or a full disk leaves the old file whole.
/// Creates missing folders. Throws Error.
void Save(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

/// The same without waiting for the disk, which can take tens of milliseconds: the file is whole for every process
/// once this returns, but a crash of the system before Sync(file) may lose it. For files that replace none.
void SaveUnsynced(const std::filesystem::path& file, std::string_view bytes, Access access = Access::Everyone);

/// Waits until `file` and its name in its folder are on the disk. Throws Error.
void Sync(const std::filesystem::path& file);

/// Renames an unreadable file to a free "NAME.damaged" name, which it returns. Throws Error.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Whether `name` is one file name of letters, digits, '_', '-' and '.', and so stays inside its folder.
bool IsPlainName(std::string_view name);

/// The baked content, which lies beside the folder of the running program.
std::filesystem::path BakedContentFolder();

}  // namespace Pelmar::Files
