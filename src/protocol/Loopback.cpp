/*
 * Compares names literally, without resolving them, and takes an IPv4 address when its first byte
 * is 127.
 */
#include "protocol/Loopback.h"

#include <arpa/inet.h>

namespace Pelmar::Protocol {

bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

}  // namespace Pelmar::Protocol
