#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Pelmar::Testing {

ServerProcess::ServerProcess(const std::filesystem::path& data, int port) {
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelmar-server");
  const std::string address = "127.0.0.1:" + std::to_string(port);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0 || (id = fork()) < 0) throw std::runtime_error("cannot start a process");
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--sandbox", "--listen", address.c_str(), "--data", data.c_str(), nullptr);
    _exit(1);
  }
  close(output[1]);
  std::string line;
  for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
  close(output[0]);
  if (line.empty()) throw std::runtime_error("pelmar-server did not start");
  url = line.substr(line.rfind(' ') + 1);
}

ServerProcess::~ServerProcess() {
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
}

}  // namespace Pelmar::Testing
