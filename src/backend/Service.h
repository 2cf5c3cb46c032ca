#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Bundles.h"
#include "backend/Settings.h"
#include "backend/rules/Rules.h"
#include "backend/storage/Store.h"
#include "protocol/Envelope.h"

namespace Pelmar::Backend {

struct Arrangement;
struct Route;

/// Unix seconds.
std::int64_t SystemTime();

/// The backend: request texts in, reply texts out. Any thread may call it; `now` is in Unix seconds.
class Service {
 public:
  struct Options {
    std::filesystem::path databaseFile;
    std::filesystem::path rulesFolder;
    std::filesystem::path contentFolder;
    std::string bundleAddressBase;
    Settings settings;
    std::uint64_t seed = 0;
    /// Hears of the backend's own failures, on any thread. Optional: the reply names them too.
    std::function<void(const std::string&)> log;
  };

  /// Throws std::runtime_error for broken rules, and DatabaseError.
  explicit Service(Options options);

  /// Returns once whatever the request changed is on disk. Any failure becomes an error reply.
  std::string Handle(std::string_view requestText, std::int64_t now);

  /// Changes the account of the device with that secret, making it if need be. Throws std::runtime_error.
  void Arrange(std::string_view secret, const Arrangement& arrangement, std::int64_t now);
  void Configure(Settings chosen);

  const Bundles& BundleFiles() const { return bundles; }

 private:
  struct Job {
    const std::function<void()>& work;
    std::exception_ptr failure;
    bool taken = false;  ///< into a commit
    bool done = false;   ///< and on disk
    std::condition_variable turn;
  };

  /// Runs `work` alone, all or nothing, and returns once it is on disk. Work that arrives during a commit shares the
  /// next one, which need not wait for the disk to take the one before.
  void Transact(const std::function<void()>& work);
  void Commit(const std::vector<Job*>& jobs);
  void Sync(const std::vector<Job*>& jobs);
  void Undoably(const std::function<void()>& work);

  std::string Answer(const Protocol::Envelope& request, const Route& route, std::int64_t now);
  Json Perform(const Protocol::Envelope& request, const Route& route, Device& device, std::int64_t now);
  Device FindDevice(std::string_view secret, bool mayAdd);

  const Rules rules;
  const Bundles bundles;
  const std::uint64_t seed;
  const std::function<void(const std::string&)> log;
  // Only the thread that is committing touches these two.
  Store store;
  Settings settings;

  std::mutex mutex;
  std::vector<Job*> waiting;
  bool committing = false;
};

}  // namespace Pelmar::Backend
