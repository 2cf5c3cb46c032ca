#pragma once

#include <filesystem>
#include <string>

namespace Pelmar::Testing {

/// A pelmar-server on loopback, killed without warning when this goes.
class ServerProcess {
 public:
  struct Options {
    int port = 0;  ///< 0 for any that is free
    bool sandbox = true;
    /// Where its error output goes, added to what is there; empty for the test's own.
    std::filesystem::path log;
  };

  /// Returns once it listens. Throws std::runtime_error.
  ServerProcess(const std::filesystem::path& data, const Options& options);
  explicit ServerProcess(const std::filesystem::path& data, int port = 0) : ServerProcess(data, {.port = port}) {}
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess();

  const std::string& Url() const { return url; }
  int Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }
  int Id() const { return id; }

 private:
  int id = 0;
  std::string url;
};

}  // namespace Pelmar::Testing
