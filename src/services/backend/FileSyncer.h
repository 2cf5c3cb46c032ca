#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Pelmar::Services {

/// Brings files that were saved unsynced onto the disk, on a thread of its own and in order, so that no frame waits
/// for the disk.
class FileSyncer {
 public:
  FileSyncer();
  /// Finishes the syncs that were asked for.
  ~FileSyncer();
  FileSyncer(const FileSyncer&) = delete;
  FileSyncer& operator=(const FileSyncer&) = delete;

  /// A file removed meanwhile needs no sync.
  void Sync(std::filesystem::path file);
  /// Why syncs failed since the last call.
  std::vector<std::string> TakeFailures();

 private:
  void Work();

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::filesystem::path> files;
  std::vector<std::string> failures;
  bool stopping = false;
  std::thread worker;
};

}  // namespace Pelmar::Services
