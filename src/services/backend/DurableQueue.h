#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/Envelope.h"

namespace Pelmar::Services {

/// Requests that must outlive the process: one numbered file each, without the device's secret.
class DurableQueue {
 public:
  DurableQueue(std::filesystem::path location, std::function<void(const std::string&)> errorLog)
      : folder(std::move(location)), log(std::move(errorLog)) {}

  /// What earlier processes left, oldest first. An unreadable file is set aside.
  std::vector<Protocol::Envelope> Load();
  /// False when the disk refuses: that is logged, and the request can still be delivered from memory.
  bool Add(Protocol::Envelope request);
  void Remove(const std::string& id);

 private:
  /// Absent when the file can't be read or holds no request.
  static std::optional<Protocol::Envelope> Read(const std::filesystem::path& file);

  std::filesystem::path folder;
  std::function<void(const std::string&)> log;
  std::map<std::string, std::filesystem::path> files;
  std::uint64_t lastNumber = 0;
};

}  // namespace Pelmar::Services
