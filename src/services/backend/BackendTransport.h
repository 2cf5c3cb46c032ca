#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pelmar::Services {

/// Carries requests to a backend and replies back. It may lose, delay and repeat both; the client copes.
class BackendTransport {
 public:
  struct Delivery {
    std::string id;
    std::optional<std::string> reply;  ///< absent when the backend could not be reached
  };

  virtual ~BackendTransport() = default;
  virtual void Send(const std::string& id, const std::string& request) = 0;
  /// What has arrived since the last call.
  virtual std::vector<Delivery> Receive() = 0;
};

}  // namespace Pelmar::Services
