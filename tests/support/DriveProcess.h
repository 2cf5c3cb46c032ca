#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Pelmar::Testing {

/// The game as pelmar-drive, in a process of its own, fed one command at a time and killed without warning when this
/// goes, as a phone's system would.
class DriveProcess {
 public:
  /// Throws std::runtime_error when it cannot be started.
  explicit DriveProcess(const std::vector<std::string>& options);
  DriveProcess(const DriveProcess&) = delete;
  ~DriveProcess() { Kill(); }

  /// Returns the line of JSON that answers `command`, or "" once the process has gone.
  std::string Execute(const std::string& command);
  /// SIGKILL, and waits until it has gone.
  void Kill();
  /// The process, for a signal from another thread; 0 once it has been killed.
  pid_t Id() const { return id; }

 private:
  pid_t id = 0;
  int input = -1, output = -1;
};

}  // namespace Pelmar::Testing
