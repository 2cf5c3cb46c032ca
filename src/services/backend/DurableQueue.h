#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Envelope.h"

namespace Pelmar::Services {

class FileSyncer;

/// Requests that must outlive the process: one numbered file each, without the device's secret. A request's file is
/// whole once Add returns, and reaches the disk a moment later on another thread, so that no frame waits for the disk.
class DurableQueue {
 public:
  DurableQueue(std::filesystem::path location, std::function<void(const std::string&)> errorLog);
  /// Waits for the files still on their way to the disk.
  ~DurableQueue();

  /// What earlier processes left, oldest first. An unreadable file is set aside.
  std::vector<Protocol::Envelope> Load();
  /// False when the disk refuses: that is logged, and the request can still be delivered from memory. A sync that
  /// failed is logged at a later call.
  bool Add(Protocol::Envelope request);
  void Remove(const std::string& id);

 private:
  /// Absent when the file can't be read or holds no request.
  static std::optional<Protocol::Envelope> Read(const std::filesystem::path& file);
  void LogFailedSyncs();

  std::filesystem::path folder;
  std::function<void(const std::string&)> log;
  std::map<std::string, std::filesystem::path> files;
  std::uint64_t lastNumber = 0;
  std::unique_ptr<FileSyncer> syncer;
};

}  // namespace Pelmar::Services
