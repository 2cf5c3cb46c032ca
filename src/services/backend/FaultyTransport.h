#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "services/backend/BackendTransport.h"
#include "services/backend/NetworkMode.h"

namespace Pelmar::Services {

/// Another transport behind a network that tests can break. While it is up, it changes nothing.
class FaultyTransport final : public BackendTransport {
 public:
  FaultyTransport(std::unique_ptr<BackendTransport> carrier, std::function<double()> steadyClock, std::uint64_t seed)
      : inner(std::move(carrier)), clock(std::move(steadyClock)), random(seed) {}

  void SetMode(NetworkMode chosen) { mode = chosen; }

  void Send(const std::string& id, const std::string& request) override;
  std::vector<Delivery> Receive() override;

 private:
  /// By the time at which each gets through.
  using Wire = std::multimap<double, Delivery>;

  void Put(Wire& wire, const Delivery& message);
  std::vector<Delivery> TakeDue(Wire& wire);
  double Chance();

  std::unique_ptr<BackendTransport> inner;
  std::function<double()> clock;
  std::uint64_t random;
  NetworkMode mode = NetworkMode::Up;
  Wire requests, replies;
};

}  // namespace Pelmar::Services
