/*
 * Runs the backend as a process of its own, from its options to a clean stop. The words become one
 * Options value, from which Run builds the HTTP server and the service behind it. Each needs
 * something of the other, so the order of construction and destruction in Run matters. The main
 * thread then only waits for SIGINT or SIGTERM. Usage mistakes exit with 2, other exceptions with
 * 1.
 */
#include <fmt/format.h>

#include <csignal>
#include <cstdio>

#include "backend/Service.h"
#include "backend/http/HttpServer.h"
#include "base/Arguments.h"
#include "base/Files.h"
#include "protocol/Crypto.h"

namespace {

using namespace Pelmar;
using namespace Pelmar::Backend;

constexpr const char* kUsage = R"(usage: pelmar-server --listen HOST:PORT --data DIR [options]
  --listen HOST:PORT      port 0 takes any that is free; plain HTTP only on loopback
  --data DIR              where the database is kept
  --cert FILE --key FILE  serve TLS, with these PEM files
  --public-url URL        the address that players reach, if not the one listened on
  --content DIR           the baked content, if not beside this program
  --sandbox               take the test store's receipts and the test login's tokens
  --store-link            the game has a store page, so players may be asked to rate it
  --latest-build N, --minimum-build N, --update-interval SECONDS,
  --update-message TEXT, --forced-update-message TEXT      the update prompt
)";

struct Options {
  // The host starts out empty so that ReadOptions can tell when --listen was not given.
  HttpServer::Options http{.host = ""};
  Settings settings;
  std::filesystem::path data;
  std::string publicUrl;
};

// Splits at the last colon, so that an IPv6 host keeps its own: "[::1]:8080" gives the host ::1
// and the port 8080.
void ReadAddress(const std::string& address, HttpServer::Options& http) {
  const std::size_t colon = address.rfind(':');
  // Without a colon, npos + 1 is 0 and the whole text is parsed, which does no harm as the next
  // line refuses it. A port above 65,535 doesn't fit the type and is refused too.
  const auto port = ParseNumber<std::uint16_t>(address.substr(colon + 1));
  if (colon == std::string::npos || colon == 0 || !port) Arguments::Refuse(address, "HOST:PORT");
  http.host = address.substr(0, colon);
  std::erase_if(http.host, [](char c) { return c == '[' || c == ']'; });
  http.port = *port;
}

// Returns false with nothing taken when the next word is none of these, and so leaves the refusal
// to ReadOptions.
bool ReadSetting(Arguments& in, Settings& settings) {
  if (in.Accept("--sandbox")) {
    settings.sandbox = true;
  } else if (in.Accept("--store-link")) {
    settings.hasStoreLink = true;
  } else if (in.Accept("--latest-build")) {
    settings.latestBuild = in.Number<int>("a build number");
  } else if (in.Accept("--minimum-build")) {
    settings.minimumBuild = in.Number<int>("a build number");
  } else if (in.Accept("--update-interval")) {
    settings.updateIntervalSeconds = in.Number<int>("seconds");
  } else if (in.Accept("--update-message")) {
    settings.updateMessage = in.Text("a text");
  } else if (in.Accept("--forced-update-message")) {
    settings.forcedUpdateMessage = in.Text("a text");
  } else {
    return false;
  }
  return true;
}

Options ReadOptions(Arguments in) {
  Options options;
  // Set before the words are read, so that --content replaces it.
  options.http.contentFolder = Files::BakedContentFolder();
  while (!in.Empty()) {
    if (in.Accept("--listen")) {
      ReadAddress(in.Text("HOST:PORT"), options.http);
    } else if (in.Accept("--data")) {
      options.data = in.Text("a folder");
    } else if (in.Accept("--cert")) {
      options.http.certificate = in.Text("a file");
    } else if (in.Accept("--key")) {
      options.http.key = in.Text("a file");
    } else if (in.Accept("--public-url")) {
      options.publicUrl = in.Text("an address");
    } else if (in.Accept("--content")) {
      options.http.contentFolder = in.Text("a folder");
    } else if (!ReadSetting(in, options.settings)) {
      in.End();
    }
  }
  // Checked after the loop, as the options may come in any order.
  if (options.http.host.empty() || options.data.empty()) throw UsageError("--listen and --data are needed");
  while (options.publicUrl.ends_with('/')) options.publicUrl.pop_back();
  return options;
}

void Run(const Options& options) {
  // Blocked before any thread starts, so that only the wait below takes them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // Threads inherit the mask of the thread that starts them, so this has to stay ahead of the
  // server and the service.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Destroyed in reverse order: the server goes first, while the service it calls is still there.
  std::optional<Service> service;  // outlives the server, yet needs its address
  HttpServer server(options.http);
  std::filesystem::create_directories(options.data);
  // Built only now because server.Url() supplies the bundle address when there is no public one.
  // ReadOptions has stripped closing slashes from the public address, so just one comes before
  // "bundles". The seed is random hex text read as a 64-bit number.
  service.emplace(
      Service::Options{.databaseFile = options.data / "backend.sqlite",
                       .rulesFolder = options.http.contentFolder / "rules",
                       .contentFolder = options.http.contentFolder,
                       .bundleAddressBase = (options.publicUrl.empty() ? server.Url() : options.publicUrl) + "/bundles",
                       .settings = options.settings,
                       .seed = std::stoull(Protocol::RandomHex(sizeof(std::uint64_t)), nullptr, 16),
                       .log = [](const std::string& text) { fmt::print(stderr, "{}\n", text); }});
  // Only from here on can a request reach the service, which is complete by now.
  server.Serve(*service);
  fmt::print("listening on {}\n", server.Url());
  // Output to a pipe is held back in a buffer, so without this a program waiting for the address
  // would not see it.
  std::fflush(stdout);

  int received = 0;
  // Blocks until one of the two signals arrives; returning then takes down the server and the
  // service in order.
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Arguments arguments(argc, argv);
    // Looked for only as the first word.
    if (arguments.Accept("--help")) {
      fmt::print("{}", kUsage);
    } else {
      Run(ReadOptions(std::move(arguments)));
    }
    return 0;
  } catch (const UsageError& error) {
    fmt::print(stderr, "pelmar-server: {}\n{}", error.what(), kUsage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelmar-server: {}\n", error.what());
    return 1;
  }
}
