#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/HttpClient.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/System.h"
#include "engine/scene/AsyncOperation.h"

namespace Pelmar::Engine {

/// Its `error` is an AssetError with the response's error text.
struct WebOperation : AsyncOperation {
  WebResponse response;
};

/// Fetches http:, https: and file: addresses: `World::Get<Web>()`.
class Web : public System {
 public:
  /// Starts at once and ends in a later frame. Dropping the operation cancels it.
  std::shared_ptr<WebOperation> Send(const WebRequest& request);

  void Run(Phase phase) override;

  /// The frame waits for the network, so that every answer comes on exactly the next one.
  bool lockstep = false;
  /// For tests: every new request fails, file addresses too, since they stand in for a server.
  bool offline = false;

 private:
  struct Pending {
    std::weak_ptr<WebOperation> operation;
    /// One of the two.
    std::optional<HttpClient::Id> transfer;
    std::optional<WebResponse> response;
  };

  /// Whether it is over.
  bool Advance(Pending& request);

  std::optional<HttpClient> http;
  std::vector<Pending> pending;
};

}  // namespace Pelmar::Engine
