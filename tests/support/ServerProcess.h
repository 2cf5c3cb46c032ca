#pragma once

#include <filesystem>
#include <string>

namespace Pelmar::Testing {

/// A sandbox pelmar-server on loopback, killed without warning when this goes.
class ServerProcess {
 public:
  /// Returns once it listens. Throws std::runtime_error.
  explicit ServerProcess(const std::filesystem::path& data, int port = 0);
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
