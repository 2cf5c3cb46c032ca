/*
 * Runs one worker that takes files from a queue and syncs them, keeping the text of each failure
 * until TakeFailures collects it. The mutex guards the queue, the failures and the stopping flag,
 * and is released during the sync itself so that callers don't wait for the disk.
 */
#include "services/backend/FileSyncer.h"

#include "base/Files.h"

namespace Pelmar::Services {

// The class declares worker last, so the mutex, queue and flag exist before the thread uses them.
// Keep it last.
FileSyncer::FileSyncer() : worker([this] { Work(); }) {}

FileSyncer::~FileSyncer() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  worker.join();
}

void FileSyncer::Sync(std::filesystem::path file) {
  {
    const std::lock_guard lock(mutex);
    files.push_back(std::move(file));
  }
  wake.notify_one();
}

std::vector<std::string> FileSyncer::TakeFailures() {
  const std::lock_guard lock(mutex);
  return std::exchange(failures, {});
}

void FileSyncer::Work() {
  std::unique_lock lock(mutex);
  while (true) {
    wake.wait(lock, [this] { return stopping || !files.empty(); });
    // Reached with an empty queue only when stopping, so the destructor's join waits for the files
    // still queued.
    if (files.empty()) return;
    const std::filesystem::path file = std::move(files.front());
    files.pop_front();
    lock.unlock();
    std::string failure;
    try {
      Files::Sync(file);
    } catch (const Files::Error& error) {
      std::error_code ignored;
      // A failure counts only if the file is still there; one removed before its sync leaves the
      // text empty.
      if (std::filesystem::exists(file, ignored)) failure = error.what();
    }
    lock.lock();
    if (!failure.empty()) failures.push_back(std::move(failure));
  }
}

}  // namespace Pelmar::Services
