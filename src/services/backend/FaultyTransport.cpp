/*
 * Holds messages on two wires, one each way, sorted by the time at which they get through. Receive
 * drives everything: it passes on requests that are due, collects the inner transport's replies,
 * and returns the replies that are due. The random draws come in a fixed order from the seed, so
 * the same calls at the same clock times meet the same faults.
 */
#include "services/backend/FaultyTransport.h"

namespace Pelmar::Services {
namespace {

constexpr double kDropChance = 0.15;
constexpr double kRepeatChance = 0.25;
constexpr double kLongestDelay = 0.3;

}  // namespace

void FaultyTransport::Send(const std::string& id, const std::string& request) {
  switch (mode) {
    case NetworkMode::Up: inner->Send(id, request); break;
    // Reported through the replies' wire, so the failure shows up at a later Receive and not
    // inside Send.
    case NetworkMode::Down: replies.emplace(clock(), Delivery{id, std::nullopt}); break;
    case NetworkMode::Lossy: Put(requests, {id, request}); break;
  }
}

std::vector<BackendTransport::Delivery> FaultyTransport::Receive() {
  for (const Delivery& request : TakeDue(requests)) {
    // Requests still delayed when the network goes down are taken off the wire and dropped here
    // without a delivery.
    if (mode != NetworkMode::Down) inner->Send(request.id, *request.reply);
  }
  for (const Delivery& reply : inner->Receive()) Put(replies, reply);
  // Comes after Put, which outside Lossy stamps replies with the current time, so they are
  // returned in this same call.
  std::vector<Delivery> due = TakeDue(replies);
  if (mode == NetworkMode::Down) {
    for (Delivery& lost : due) lost.reply.reset();
  }
  return due;
}

void FaultyTransport::Put(Wire& wire, const Delivery& message) {
  if (mode != NetworkMode::Lossy) {
    wire.emplace(clock(), message);
  } else if (Chance() >= kDropChance) {
    // Each copy draws its own delay, so copies can arrive apart and messages can overtake each
    // other. Draws of 0.5 and 0.2 mean kept and sent twice; a delay draw of 0.5 then adds 0.15
    // seconds.
    for (int copies = Chance() < kRepeatChance ? 2 : 1; copies > 0; --copies) {
      wire.emplace(clock() + Chance() * kLongestDelay, message);
    }
  }
}

std::vector<BackendTransport::Delivery> FaultyTransport::TakeDue(Wire& wire) {
  std::vector<Delivery> due;
  while (!wire.empty() && wire.begin()->first <= clock()) due.push_back(std::move(wire.extract(wire.begin()).mapped()));
  return due;
}

double FaultyTransport::Chance() {
  // Unsigned arithmetic wraps, which is intended. The upper 32 bits divided by 2^32 give a value
  // from 0 up to but not including 1.
  random = random * 6364136223846793005 + 1442695040888963407;
  return static_cast<double>(random >> 32) / 0x1p32;
}

}  // namespace Pelmar::Services
