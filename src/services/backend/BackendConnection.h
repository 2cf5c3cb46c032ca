#pragma once

#include <memory>
#include <string>

#include "services/backend/BackendClient.h"
#include "services/backend/BackendOptions.h"

namespace Pelmar::Backend {
class Service;
}

namespace Pelmar::Services {

class FaultyTransport;

/// A client joined to the embedded backend or to a hosted one. Make one for the life of the process.
class BackendConnection {
 public:
  /// Throws std::runtime_error, saying why, for an unsafe address, broken rules or an unusable data folder.
  explicit BackendConnection(BackendOptions chosen);
  ~BackendConnection();

  BackendClient& Client() { return *client; }
  /// A profile picture's address is this, followed by "/<user id>/picture?type=square&width=N&height=N".
  const std::string& PictureHost() const { return pictureHost; }

 private:
  friend class BackendConsole;

  void StartEmbedded(const std::filesystem::path& folder);
  std::unique_ptr<BackendTransport> MakeTransport(bool lockstep) const;

  BackendOptions options;
  std::unique_ptr<Backend::Service> embedded;
  std::unique_ptr<BackendClient> client;
  FaultyTransport* network = nullptr;  // the client's
  std::string pictureHost;
};

}  // namespace Pelmar::Services
