#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "services/backend/BackendTransport.h"

namespace Pelmar::Backend {
class Service;
}

namespace Pelmar::Services {

/// Hands requests to a backend in this process: on a worker thread or, in lockstep, at once.
class EmbeddedTransport final : public BackendTransport {
 public:
  EmbeddedTransport(Backend::Service& backend, std::function<std::int64_t()> wallClock, bool lockstep);
  /// Finishes what has been sent.
  ~EmbeddedTransport() override;

  void Send(const std::string& id, const std::string& request) override;
  std::vector<Delivery> Receive() override;

 private:
  struct Task {
    std::string id, request;
    std::int64_t now;
  };

  void Work();

  Backend::Service& service;
  std::function<std::int64_t()> clock;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Task> tasks;
  std::vector<Delivery> arrived;
  bool stopping = false;
  std::thread worker;
};

}  // namespace Pelmar::Services
