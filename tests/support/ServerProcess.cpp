/*
 * Starts the server as a child process and takes its address from the first line it prints, so a
 * finished constructor means that the child has spoken. The destructor kills that child and waits
 * for it, which leaves no zombie.
 */
#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <vector>

namespace Pelmar::Testing {

ServerProcess::ServerProcess(const std::filesystem::path& data, const Options& options) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelmar-server");
  const std::string address = "127.0.0.1:" + std::to_string(options.port);
  std::vector<const char*> arguments = {program.c_str(), "--listen", address.c_str(), "--data", data.c_str()};
  if (options.sandbox) arguments.push_back("--sandbox");
  arguments.push_back(nullptr);
  const int log = options.log.empty() ? -1 : open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  int output[2];
  if ((!options.log.empty() && log < 0) || pipe2(output, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot start a process");
  id = fork();
  if (id < 0) throw std::runtime_error("cannot start a process");
  if (id == 0) {
    // Ties the child's life to the thread that forked it, so a crashed test leaves no server
    // running.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    if (log >= 0) dup2(log, STDERR_FILENO);
    execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(1);
  }
  if (log >= 0) close(log);
  // While the parent held this end open, the read below would never see end of file from a child
  // that died silently.
  close(output[1]);
  std::string line;
  for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
  close(output[0]);
  if (line.empty()) throw std::runtime_error("pelmar-server did not start");
  // Keeps what follows the last space. Without a space, npos + 1 wraps to 0 and the whole line is
  // kept.
  url = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
}

}  // namespace Pelmar::Testing
