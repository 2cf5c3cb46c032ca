/*
 * Passes requests to the service and collects the replies until Receive takes them. With a worker,
 * Send queues a task and Work handles the tasks one by one in the order sent; in lockstep there is
 * no thread, and Send runs the service itself. One mutex guards the tasks, the replies and the
 * stopping flag.
 */
#include "services/backend/EmbeddedTransport.h"

#include "backend/Service.h"

namespace Pelmar::Services {

EmbeddedTransport::EmbeddedTransport(Backend::Service& backend, std::function<std::int64_t()> wallClock, bool lockstep)
    : service(backend), clock(std::move(wallClock)) {
  if (!lockstep) worker = std::thread([this] { Work(); });
}

EmbeddedTransport::~EmbeddedTransport() {
  if (!worker.joinable()) return;
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  worker.join();
}

void EmbeddedTransport::Send(const std::string& id, const std::string& request) {
  const std::lock_guard lock(mutex);
  if (worker.joinable()) {
    // The clock is read here, on the caller's thread, and its value travels with the task, so a
    // wait in the queue doesn't change the request's time.
    tasks.push_back({id, request, clock()});
    wake.notify_one();
  } else {
    arrived.push_back({id, service.Handle(request, clock())});
  }
}

std::vector<BackendTransport::Delivery> EmbeddedTransport::Receive() {
  const std::lock_guard lock(mutex);
  return std::exchange(arrived, {});
}

void EmbeddedTransport::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait(lock, [this] { return stopping || !tasks.empty(); });
    // Stopping alone doesn't end the loop: it returns once the queue is empty too, so tasks
    // already sent are still handled.
    if (tasks.empty()) return;
    const Task task = std::move(tasks.front());
    tasks.pop_front();
    // Unlocked while the service works, so that Send and Receive don't wait for it.
    lock.unlock();
    std::string reply = service.Handle(task.request, task.now);
    lock.lock();
    arrived.push_back({task.id, std::move(reply)});
  }
}

}  // namespace Pelmar::Services
