#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/backend/BackendTransport.h"

namespace Pelmar::Services {

/// Posts requests to the hosted backend at `url`, never waiting unless in `lockstep`. Throws std::runtime_error unless
/// the address is https://, whose certificate is then verified, or http:// on loopback. `log` hears once of a
/// certificate that fails.
std::unique_ptr<BackendTransport> MakeHttpTransport(const std::string& url, bool lockstep = false,
                                                    std::function<void(const std::string&)> log = {});

}  // namespace Pelmar::Services
