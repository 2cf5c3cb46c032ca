#pragma once

#include <string>
#include <vector>

namespace Pelmar::Engine {

struct WebRequest {
  std::string url;
  /// Sent with POST; without one the request is a GET.
  std::string body;
  /// Lines such as "Content-Type: application/json".
  std::vector<std::string> headers;
  /// The request fails once nothing has arrived for this long.
  int patienceSeconds = 15;
};

struct WebResponse {
  bool Ok() const { return error.empty(); }

  /// The HTTP status, or 0 when no whole answer came.
  int status = 0;
  std::string body;
  /// Why the request failed, by network or by status. It names the address.
  std::string error;
};

}  // namespace Pelmar::Engine
