/*
 * Carries bytes between the HTTP library and one non-blocking socket, plain or TLS. AwaitRequest
 * gives each request a fresh deadline and byte budget, and read spends them through Fill. After a
 * stall both directions ask MayRetry, which polls with a time limit. Once `broken` is set it stays
 * set, so the next AwaitRequest ends the connection.
 */
#include "backend/http/Connection.h"

#include <poll.h>

#include "protocol/Envelope.h"

namespace Pelmar::Backend {
namespace {

using namespace std::chrono_literals;

constexpr auto kRequestTime = 5s;
constexpr auto kStalledReplyTime = 5s;
constexpr std::size_t kMaxHeaderBytes = 16 << 10;

}  // namespace

Connection::Connection(int socket, SSL_CTX* tls) : descriptor(socket) {
  fcntl(descriptor, F_SETFL, O_NONBLOCK);
  if (!tls) return;
  session = SSL_new(tls);
  broken = !session || SSL_set_fd(session, descriptor) != 1;
  if (!broken) SSL_set_accept_state(session);  // the first read shakes hands
}

Connection::~Connection() {
  SSL_free(session);
  close(descriptor);
}

bool Connection::AwaitRequest() {
  deadline = Clock::now() + kIdleTime;
  // Returns at once if bytes read along with the last request are still waiting: they start the
  // next one.
  if (!Fill()) return false;
  deadline = Clock::now() + kRequestTime;
  bytesLeft = kMaxHeaderBytes + Protocol::kMaxRequestBytes;
  return true;
}

ssize_t Connection::read(char* bytes, std::size_t most) {
  // With the budget spent, this makes Fill fail even when bytes are waiting.
  if (bytesLeft == 0) broken = true;
  if (!Fill()) return -1;
  const std::size_t count = unread.copy(bytes, std::min(most, bytesLeft));
  unread.remove_prefix(count);
  bytesLeft -= count;
  return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* bytes, std::size_t count) {
  for (std::string_view rest(bytes, count); !rest.empty();) {
    const ssize_t sent = session ? SSL_write(session, rest.data(), static_cast<int>(rest.size()))
                                 : send(descriptor, rest.data(), rest.size(), MSG_NOSIGNAL);
    // Each stall gets its own five seconds, so a long reply may take longer in all. `rest` changes
    // only on progress, as a stalled SSL_write must be repeated with the same bytes.
    if (sent > 0) {
      rest.remove_prefix(static_cast<std::size_t>(sent));
    } else if (!MayRetry(sent, POLLOUT, Clock::now() + kStalledReplyTime)) {
      broken = true;
      return -1;
    }
  }
  return static_cast<ssize_t>(count);
}

bool Connection::Fill() {
  while (unread.empty() && !broken) {
    const ssize_t count = session ? SSL_read(session, buffer.data(), static_cast<int>(buffer.size()))
                                  : recv(descriptor, buffer.data(), buffer.size(), 0);
    if (count > 0) {
      unread = {buffer.data(), static_cast<std::size_t>(count)};
    } else {
      broken = !MayRetry(count, POLLIN, deadline);
    }
  }
  return !broken;
}

bool Connection::MayRetry(ssize_t result, short event, Clock::time_point until) const {
  if (session) {
    const int reason = SSL_get_error(session, static_cast<int>(result));
    ERR_clear_error();  // or it would count against this thread's next connection
    if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) return false;
    // TLS may have to read before it can write, or the reverse, so the session picks the event.
    event = reason == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT;
  } else if (result == 0 || errno != EAGAIN) {
    return false;
  }
  // Rounded up, so 0.4 ms left still waits 1 ms. A negative timeout would make poll wait for ever.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
  pollfd watched{descriptor, event, 0};
  return left > 0 && poll(&watched, 1, static_cast<int>(left)) != 0;
}

}  // namespace Pelmar::Backend
