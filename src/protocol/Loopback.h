#pragma once

#include <string>

namespace Pelmar::Protocol {

/// Whether a host name or address is this computer: the only place where secrets may travel without TLS.
bool IsLoopback(const std::string& host);

}  // namespace Pelmar::Protocol
