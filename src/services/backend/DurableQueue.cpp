/*
 * Keeps each request in a numbered file from Add until Remove, with a map from request id to file
 * so that Remove can find it. Load has to run before the first Add: it moves lastNumber past the
 * files already there, and without it numbering would start at 1 and land on their names. Writing
 * happens on the calling thread, while the slow sync is left to FileSyncer, whose failures are
 * picked up and logged by later calls to Add or Remove.
 */
#include "services/backend/DurableQueue.h"

#include <fmt/format.h>

#include <cstdlib>

#include "base/Files.h"
#include "protocol/Crypto.h"
#include "services/backend/FileSyncer.h"

namespace Pelmar::Services {
namespace fs = std::filesystem;

DurableQueue::DurableQueue(fs::path location, std::function<void(const std::string&)> errorLog)
    : folder(std::move(location)), log(std::move(errorLog)), syncer(std::make_unique<FileSyncer>()) {}

DurableQueue::~DurableQueue() = default;

std::vector<Protocol::Envelope> DurableQueue::Load() {
  // Sorted as numbers, because by name "10.json" would come before "9.json" and requests would
  // change order.
  std::map<std::uint64_t, fs::path> numbered;
  // A folder that can't be opened yields an empty range instead of an exception, so a first start
  // loads nothing.
  std::error_code missing;
  for (const fs::path& file : fs::directory_iterator(folder, missing)) {
    if (file.extension() == ".json") numbered[std::strtoull(file.stem().c_str(), nullptr, 10)] = file;
  }
  std::vector<Protocol::Envelope> requests;
  for (const auto& [number, file] : numbered) {
    // Taken before the file is read, so the number of an unreadable file isn't reused either.
    lastNumber = number;
    if (auto request = Read(file)) {
      files[request->id] = file;
      requests.push_back(*std::move(request));
      continue;
    }
    try {
      log("An unreadable request was set aside as " + Files::SetAside(file).string());
    } catch (const Files::Error& error) {
      log(error.what());  // it stays where it is, and is passed over at each start
    }
  }
  return requests;
}

std::optional<Protocol::Envelope> DurableQueue::Read(const fs::path& file) {
  try {
    auto request = FromJson<Protocol::Envelope>(Json::TryParse(Files::Read(file)).value_or(Json()));
    // Text that isn't JSON becomes a default Json above; the id check turns away a record without
    // a proper id.
    if (Protocol::IsHex(request.id, Protocol::kIdBytes)) return request;
    return std::nullopt;
  } catch (const Files::Error&) {
    return std::nullopt;  // the caller sets it aside
  }
}

bool DurableQueue::Add(Protocol::Envelope request) {
  LogFailedSyncs();
  // The request was passed by value, so the caller's copy keeps its secret.
  request.secret.clear();
  const fs::path file = folder / fmt::format("{}.json", ++lastNumber);
  try {
    Files::SaveUnsynced(file, ToJson(request).Dump(), Files::Access::OwnerOnly);
    syncer->Sync(file);
    files[request.id] = file;
    return true;
  } catch (const Files::Error& error) {
    log(error.what());
    return false;
  }
}

void DurableQueue::Remove(const std::string& id) {
  LogFailedSyncs();
  const auto entry = files.extract(id);
  std::error_code ignored;  // a file that stays is only sent again, which changes nothing
  if (entry) fs::remove(entry.mapped(), ignored);
}

void DurableQueue::LogFailedSyncs() {
  for (const std::string& failure : syncer->TakeFailures()) log(failure);
}

}  // namespace Pelmar::Services
