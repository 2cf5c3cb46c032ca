/*
 * Binds the port in the constructor, answers requests once Serve is called, and stops in the
 * destructor. Serve sets the handlers and starts a thread that accepts sockets; pool threads then
 * run each socket through a Connection, one request after another, and call the handlers. These
 * share the Service and the options, so both must outlast the listening thread, which the
 * destructor joins.
 */
#include "backend/http/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <atomic>

#include "backend/Service.h"
#include "backend/http/Connection.h"
#include "base/Files.h"
#include "protocol/Loopback.h"
#include "protocol/TestLogin.h"

namespace Pelmar::Backend {
namespace {

using httplib::Request;
using httplib::Response;

/// An open connection holds a thread, even while idle.
constexpr int kThreads = 128;
constexpr int kRequestsPerConnection = 10'000;
constexpr int kNotFound = 404, kTooLarge = 413, kBadRange = 416;
constexpr const char* kJson = "application/json";

// Reads the whole file into memory. An empty optional and a missing file both give 404.
void SendFile(const std::optional<std::filesystem::path>& file, const char* type, Response& response) {
  if (file && std::filesystem::exists(*file)) {
    response.set_content(Files::Read(*file), type);
  } else {
    response.status = kNotFound;
  }
}

void AnswerRequest(Service& service, const Request& request, const httplib::ContentReader& read, Response& response) {
  // Counted here because the library's own limit misses chunked and compressed bodies.
  std::string body;
  // Returning false stops the reading, so `body` outgrows the limit by one piece at most. A body
  // of exactly kMaxRequestBytes still passes, and a multipart one is refused unread.
  const bool whole = !request.is_multipart_form_data() && read([&body](const char* bytes, std::size_t count) {
    body.append(bytes, count);
    return body.size() <= Protocol::kMaxRequestBytes;
  });
  if (whole) return response.set_content(service.Handle(body, SystemTime()), kJson);
  response.status = kTooLarge;
  // Part of the body may still be unread, and would otherwise be taken for the next request.
  response.set_header("Connection", "close");
  response.set_content(
      Protocol::ErrorReply(Protocol::ErrorCode::kBadRequest, "The request is too large or unreadable").Dump(), kJson);
}

/// The library's server, reading through a Connection.
class LimitedServer final : public httplib::Server {
 public:
  void UseTls(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    tls.reset(SSL_CTX_new(TLS_server_method()));
    if (!tls || SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(tls.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1) {
      throw std::runtime_error("cannot use the certificate and key");
    }
  }

 private:
  // Connection's destructor closes the socket on every way out. One Connection serves the whole
  // loop, because its buffer may already hold the start of the next request. `left == 1` tells the
  // library that this request is the last, and a stopped server, known by its invalid socket, ends
  // the loop between requests.
  bool process_and_close_socket(socket_t socket) override {
    Connection connection(socket, tls.get());
    bool closed = false;
    for (int left = kRequestsPerConnection; left > 0 && !closed && svr_sock_ != INVALID_SOCKET; --left) {
      if (!connection.AwaitRequest() || !process_request(connection, left == 1, closed, nullptr)) return false;
    }
    return true;
  }

  // Stays null for plain HTTP, and Connection then opens no TLS session.
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{nullptr, SSL_CTX_free};
};

}  // namespace

// `socket` is caught while binding. `ended` is set by the listening thread and read by the
// destructor, hence atomic.
struct HttpServer::Listener {
  LimitedServer http;
  int socket = -1;
  std::atomic<bool> ended = false;
};

HttpServer::HttpServer(Options chosen) : options(std::move(chosen)), listener(std::make_unique<Listener>()) {
  const bool tls = !options.certificate.empty();
  if (!tls && !Protocol::IsLoopback(options.host)) {
    throw std::runtime_error("plain HTTP is only for loopback: give a certificate and its key");
  }
  LimitedServer& http = listener->http;
  if (tls) http.UseTls(options.certificate, options.key);

  http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  http.set_tcp_nodelay(true)
      .set_keep_alive_timeout(Connection::kIdleTime.count())
      .set_keep_alive_max_count(kRequestsPerConnection);
  // The default would let a second server share the port.
  http.set_socket_options([this](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Kept for the second listen below, and for the destructor to close if Serve was never called.
    listener->socket = socket;
  });
  int port = options.port;
  bool bound = false;
  if (port == 0) {
    // Gives the port the system chose, which goes into the URL, or a negative number on failure.
    port = http.bind_to_any_port(options.host);
    bound = port >= 0;
  } else {
    bound = http.bind_to_port(options.host, port);
  }
  if (!bound) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", options.host, options.port));
  }
  listen(listener->socket, SOMAXCONN);  // the library's backlog is five connections
  // An IPv6 host goes in brackets, or its own colons could not be told from the one before the
  // port.
  const bool ipv6 = options.host.find(':') != std::string::npos;
  url = fmt::format("{}://{}:{}", tls ? "https" : "http", ipv6 ? "[" + options.host + "]" : options.host, port);
}

HttpServer::~HttpServer() {
  if (!thread.joinable()) {
    close(listener->socket);
    return;
  }
  // Stopping does nothing until the thread has begun to listen.
  while (!listener->http.is_running() && !listener->ended) std::this_thread::yield();
  listener->http.stop();
  // Returns once listen_after_bind has, which first lets the pool finish its requests.
  thread.join();
}

// Call it once: assigning over a joinable thread ends the program. The handlers are set before the
// thread starts, since the pool reads them without a lock.
void HttpServer::Serve(Service& service) {
  httplib::Server& http = listener->http;
  // Whatever else has a body is turned away before that is read. A list of ranges would multiply a file in memory.
  http.set_pre_routing_handler([](const Request& request, Response& response) {
    // GET passes on any path, POST only on the request path. A PUT or HEAD gets 404, a GET with
    // two ranges 416.
    const bool known = request.method == "GET" || (request.method == "POST" && request.path == Protocol::kRequestPath);
    if (known && request.ranges.size() <= 1) return httplib::Server::HandlerResponse::Unhandled;
    response.status = known ? kBadRange : kNotFound;
    return httplib::Server::HandlerResponse::Handled;
  });
  http.Post(Protocol::kRequestPath,
            [&service](const Request& request, Response& response, const httplib::ContentReader& read) {
              AnswerRequest(service, request, read, response);
            });
  http.Get("/bundles/([^/]{1,128})", [&service](const Request& request, Response& response) {
    SendFile(service.BundleFiles().File(request.matches[1].str()), "application/zip", response);
  });
  http.Get("/pictures/([0-9]{1,32})/picture", [this](const Request& request, Response& response) {
    const Protocol::TestProfile* profile = Protocol::FindTestProfile(request.matches[1].str());
    // An unknown id becomes an empty optional, so it is answered like a missing picture.
    SendFile(profile ? std::optional(Protocol::TestProfilePicture(options.contentFolder, *profile)) : std::nullopt,
             "image/png", response);
  });
  thread = std::thread([this] {
    listener->http.listen_after_bind();
    // Also reached when listening fails at once; without it the destructor would wait for ever for
    // is_running.
    listener->ended = true;
  });
}

}  // namespace Pelmar::Backend
