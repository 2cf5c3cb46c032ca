/*
 * Threads draw item numbers from a shared counter until none are left, so a slow item doesn't hold
 * up the rest.
 */
#include "bake/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "bake/core/Step.h"

namespace Pelmar::Bake {

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  // Each item writes to its own slot, so no lock is needed.
  std::vector<std::optional<std::string>> failures(count);
  std::atomic<std::size_t> next = 0;
  const auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (const std::exception& error) {
        failures[i] = error.what();
      }
    }
  };
  // The core count may be reported as 0.
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::jthread> threads;
  while (threads.size() < std::min(count, cores)) threads.emplace_back(worker);
  // Destroying the threads joins them, which must happen before the failures are read.
  threads.clear();

  std::set<std::string> reasons;
  for (const auto& failure : failures) {
    if (failure) reasons.insert(*failure);
  }
  if (!reasons.empty()) throw Error(fmt::format("{}", fmt::join(reasons, "\n")));
}

}  // namespace Pelmar::Bake
