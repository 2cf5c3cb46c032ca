#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "engine/assets/WebRequest.h"

namespace Pelmar::Engine {

/// HTTP and HTTPS transfers that advance only when asked, without blocking. The game uses them through Web.
class HttpClient {
 public:
  using Id = std::uint64_t;
  static constexpr std::size_t kLargestBody = 256 << 20;

  HttpClient();
  ~HttpClient();

  Id Start(const WebRequest& request);
  /// Moves every transfer on, waiting at most `waitMilliseconds` for the network.
  void Advance(int waitMilliseconds = 0);
  /// 0 to 1; stays 0 while the size is unknown.
  float Progress(Id id) const;
  bool IsDone(Id id) const;
  /// Ends the transfer, and gives its outcome if it was done.
  std::optional<WebResponse> Take(Id id);

 private:
  struct Transfer;

  void* multi;
  Id lastId = 0;
  std::map<Id, std::unique_ptr<Transfer>> transfers;
};

}  // namespace Pelmar::Engine
