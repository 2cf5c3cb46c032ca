#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace Pelmar::Backend {

class Service;

/// Serves a backend's requests, its bundles and the profile pictures.
class HttpServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  ///< 0 for any that is free
    /// PEM files. Without them the server speaks plain HTTP, and only on loopback.
    std::filesystem::path certificate, key;
    std::filesystem::path contentFolder;
  };

  /// Takes the port. Throws std::runtime_error.
  explicit HttpServer(Options chosen);
  /// Finishes the requests under way.
  ~HttpServer();

  /// Such as "http://127.0.0.1:8080".
  const std::string& Url() const { return url; }
  /// Starts answering, on threads of its own. `service` must outlive the server.
  void Serve(Service& service);

 private:
  struct Listener;

  Options options;
  std::unique_ptr<Listener> listener;
  std::string url;
  std::thread thread;
};

}  // namespace Pelmar::Backend
