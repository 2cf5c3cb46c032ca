/*
 * Runs pelmar-drive, found beside the running test program, as a child joined by two pipes:
 * commands go to its standard input and answers come from its standard output. Each command is one
 * line and takes exactly one line back, so calls must not overlap.
 */
#include "DriveProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace Pelmar::Testing {

DriveProcess::DriveProcess(const std::vector<std::string>& options) {
  std::signal(SIGPIPE, SIG_IGN);  // a process that has gone answers "", not with the end of the test
  const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pelmar-drive");
  std::vector<char*> arguments{const_cast<char*>(program.c_str())};
  for (const std::string& option : options) arguments.push_back(const_cast<char*>(option.c_str()));
  arguments.push_back(nullptr);
  int commands[2], answers[2];
  // Closed on exec, so the child keeps only the copies that dup2 makes, which don't carry the
  // flag.
  if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot start pelmar-drive");
  id = fork();
  if (id < 0) throw std::runtime_error("cannot start pelmar-drive");
  if (id == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(commands[0], STDIN_FILENO);
    dup2(answers[1], STDOUT_FILENO);
    execv(program.c_str(), arguments.data());
    _exit(127);
  }
  close(commands[0]);
  // Were this end kept open here, reading would never reach the end after the child has died.
  close(answers[1]);
  input = commands[1];
  output = answers[0];
}

std::string DriveProcess::Execute(const std::string& command) {
  const std::string line = command + "\n";
  if (id <= 0 || write(input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
  std::string answer;
  // Reads byte by byte, so nothing beyond this answer's line is consumed.
  for (char c = 0; read(output, &c, 1) == 1 && c != '\n';) answer += c;
  return answer;
}

void DriveProcess::Kill() {
  if (id <= 0) return;
  kill(id, SIGKILL);
  waitpid(id, nullptr, 0);
  close(input);
  close(output);
  id = 0;
}

}  // namespace Pelmar::Testing
