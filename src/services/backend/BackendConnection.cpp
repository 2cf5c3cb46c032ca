/*
 * Sets up a BackendClient together with its route to a backend. With an empty url, a Service runs
 * inside this process and keeps its database in the data folder; otherwise requests go to url over
 * HTTP. Either transport is wrapped in a FaultyTransport that the client owns and network points
 * to. StartEmbedded has to run before MakeTransport, which chooses by whether embedded is set.
 */
#include "services/backend/BackendConnection.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>

#include "backend/Service.h"
#include "base/Files.h"
#include "protocol/Crypto.h"
#include "protocol/TestLogin.h"
#include "services/backend/EmbeddedTransport.h"
#include "services/backend/FaultyTransport.h"
#include "services/backend/HttpTransport.h"

namespace Pelmar::Services {
namespace fs = std::filesystem;
namespace {

// Unlike the wall clock, this one doesn't jump when the system time is changed, which the client's
// deadlines and repeats rely on.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Dropping trailing slashes makes "host/" and "host" the same server, with the same digest and so
// the same folder. The rules folder is derived from the content folder, so that has to be settled
// first. Sandbox is switched on whatever the caller chose.
BackendOptions WithDefaults(BackendOptions options) {
  while (options.url.ends_with('/')) options.url.pop_back();
  if (!options.steadyClock) options.steadyClock = SteadySeconds;
  if (!options.wallClock) options.wallClock = Backend::SystemTime;
  if (!options.log) options.log = [](const std::string& text) { fmt::print(stderr, "{}\n", text); };
  if (options.contentFolder.empty()) options.contentFolder = Files::BakedContentFolder();
  if (options.rulesFolder.empty()) options.rulesFolder = options.contentFolder / "rules";
  options.settings.sandbox = true;
  return options;
}

std::string FileAddress(const fs::path& path) {
  std::string address = "file://";
  // Encodes byte by byte, so "My Game" becomes "My%20Game" and a character of two UTF-8 bytes
  // becomes two escapes. The unsigned type matters, as isalnum is undefined for negative values.
  for (const unsigned char c : fs::absolute(path).string()) {
    const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_';
    address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return address;
}

/// Lays the test profiles' pictures out as a picture host would.
void LinkPictures(const fs::path& content, const fs::path& folder) {
  for (const Protocol::TestProfile& profile : Protocol::kTestProfiles) {
    const fs::path link = folder / profile.id / "picture";
    std::error_code ignored;  // the game does without a picture that is missing
    fs::create_directories(link.parent_path(), ignored);
    // A link can't be created over an existing one, so the old one goes first; this also renews
    // links after the content folder has moved.
    fs::remove(link, ignored);
    fs::create_symlink(Protocol::TestProfilePicture(fs::absolute(content), profile), link, ignored);
  }
}

}  // namespace

BackendConnection::BackendConnection(BackendOptions chosen) : options(WithDefaults(std::move(chosen))) {
  fs::path folder = options.dataFolder / "backend";
  if (options.url.empty()) {
    StartEmbedded(folder);
  } else {
    // Each server gets a secret and a queue of its own, so that none can use or swallow another's.
    folder /= "hosted-" + Protocol::Digest("address", options.url).substr(0, 16);
    pictureHost = options.url + "/pictures";
  }
  auto faulty = std::make_unique<FaultyTransport>(MakeTransport(options.lockstep), options.steadyClock, options.seed);
  // Taken before the move below, and valid only as long as the client keeps its transport.
  network = faulty.get();
  client = std::make_unique<BackendClient>(folder, std::move(faulty), options.steadyClock, options.log);
}

BackendConnection::~BackendConnection() = default;

void BackendConnection::StartEmbedded(const fs::path& folder) {
  fs::create_directories(folder);
  const Backend::Service::Options service{.databaseFile = folder / "backend.sqlite",
                                          .rulesFolder = options.rulesFolder,
                                          .contentFolder = options.contentFolder,
                                          .bundleAddressBase = FileAddress(options.contentFolder / "bundles"),
                                          .settings = options.settings,
                                          .seed = options.seed};
  try {
    embedded = std::make_unique<Backend::Service>(service);
  } catch (const Backend::DamagedDatabase&) {
    options.log("The saved progress was unreadable and is now " + Files::SetAside(service.databaseFile).string());
    // SQLite looks for a write-ahead log beside the database by name, so the old one mustn't stay
    // to be matched with the new file.
    if (const fs::path journal = folder / "backend.sqlite-wal"; fs::exists(journal)) Files::SetAside(journal);
    embedded = std::make_unique<Backend::Service>(service);
  } catch (const Backend::DatabaseError& error) {
    // Starting afresh would hide the player's progress, and might overwrite it once the file can be opened again.
    throw Backend::DatabaseError(
        fmt::format("The saved progress in {} can't be opened: {}", service.databaseFile.string(), error.what()));
  }
  LinkPictures(options.contentFolder, folder / "pictures");
  pictureHost = FileAddress(folder / "pictures");
}

std::unique_ptr<BackendTransport> BackendConnection::MakeTransport(bool lockstep) const {
  if (!embedded) return MakeHttpTransport(options.url, lockstep, options.log);
  // The transport gets a reference while embedded keeps ownership, so the service has to live as
  // long as the client that holds the transport.
  return std::make_unique<EmbeddedTransport>(*embedded, options.wallClock, lockstep);
}

}  // namespace Pelmar::Services
