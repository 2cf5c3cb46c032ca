/*
 * Runs programs with their standard streams tied to files in a scratch folder, and replaces files
 * by way of a temporary neighbour. With files instead of pipes, a program can't block on a full
 * pipe while the baker waits for it.
 */
#include "bake/core/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "bake/core/Step.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;

std::string RunProgram(const std::vector<std::string>& arguments, std::string_view input) {
  const ScratchFolder scratch;
  WriteFile(scratch / "in", input);
  std::vector<char*> list;
  list.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) list.push_back(const_cast<char*>(argument.c_str()));
  list.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (scratch / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (scratch / "out").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (scratch / "log").c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t child = 0;
  // Returns the error number instead of setting errno, and looks for the program in PATH.
  const int refusal = posix_spawnp(&child, list[0], &actions, nullptr, list.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (refusal != 0) throw Error(fmt::format("cannot run {}: {}", list[0], std::generic_category().message(refusal)));

  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  // Anything but 0 means a failing exit code or death by a signal.
  if (status != 0) throw Error(fmt::format("{} failed: {}", list[0], Files::Read(scratch / "log")));
  return Files::Read(scratch / "out");
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "pelmar-bake-XXXXXX").string();
  // mkdtemp fills in the pattern's last six letters in place.
  if (!mkdtemp(pattern.data())) throw Error("cannot create " + pattern);
  path = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code failure;
  fs::create_directories(file.parent_path(), failure);
  // The thread id keeps writers of the same file apart: thread 41 writes "a.json.41.new". Being in
  // the target's folder, it can be renamed over it in one step.
  const fs::path fresh = fmt::format("{}.{}.new", file.string(), gettid());
  std::ofstream out(fresh, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a full disk shows up before the rename.
  out.close();
  if (out) fs::rename(fresh, file, failure);
  if (!out || failure) {
    fs::remove(fresh, failure);
    throw Error("cannot write " + file.string());
  }
}

}  // namespace Pelmar::Bake
