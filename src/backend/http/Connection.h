#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace Pelmar::Backend {

/// One client's socket, plain or TLS. The HTTP library would keep lines and headers of any length and wait for ever
/// on a trickle, so each request gets only so many bytes and seconds.
class Connection final : public httplib::Stream {
 public:
  static constexpr std::chrono::seconds kIdleTime{2};

  /// Takes the socket over. `tls` is null for plain HTTP.
  Connection(int socket, SSL_CTX* tls);
  Connection(const Connection&) = delete;
  ~Connection() override;

  /// False when the client stays silent, or the last request broke its limits.
  bool AwaitRequest();

  bool is_readable() const override { return !broken; }
  bool is_writable() const override { return true; }
  ssize_t read(char* bytes, std::size_t most) override;
  ssize_t write(const char* bytes, std::size_t count) override;
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return descriptor; }

 private:
  using Clock = std::chrono::steady_clock;

  bool Fill();
  /// After a call that moved nothing: waits until it is worth repeating.
  bool MayRetry(ssize_t result, short event, Clock::time_point until) const;

  int descriptor;
  SSL* session = nullptr;
  bool broken = false;
  std::size_t bytesLeft = 0;
  Clock::time_point deadline;
  std::array<char, 4096> buffer;
  std::string_view unread;
};

}  // namespace Pelmar::Backend
