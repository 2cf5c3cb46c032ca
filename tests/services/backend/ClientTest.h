/*
 * Gives tests a device whose time passes only when they call for it. Host is optional and swaps
 * the embedded backend for a server process, Restart then builds the connection from `options`,
 * and Frame moves the clock and lets the client work. Waiting, settling and asking are all built
 * on Frame, so they need a started client.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "backend/Requests.h"
#include "base/Files.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace Pelmar::Testing {

/// A device with a clock of its own: embedded and in lockstep unless told otherwise before it starts.
class ClientTest : public testing::Test {
 protected:
  void Host(const ServerProcess::Options& chosen = {}) {
    // The old server must go first, so that the new one can take over its folder and, if asked,
    // its port.
    server.reset();
    server.emplace(folder / "server", chosen);
    options.url = server->Url();
    options.lockstep = false;
  }
  void Restart() {
    connection.reset();
    connection.emplace(options);
    Client().Start();
  }

  Services::BackendClient& Client() { return connection->Client(); }
  Services::BackendConsole Console() { return Services::BackendConsole(*connection); }
  int Stored(std::string_view key) { return Console().Stored()[key].AsInt().value(); }

  /// Where real work goes on behind the client, its clock keeps near the real one.
  void Frame() {
    if (!options.lockstep) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    seconds += options.lockstep ? 1.0 / 60 : 0.003;
    Client().Update();
  }
  void Wait(double duration) {
    for (const double end = seconds + duration; seconds < end;) Frame();
  }
  void Settle() {
    // The limit is in the fixture's own seconds, so in lockstep it is reached after 7200 frames.
    for (const double end = seconds + 120; !Client().IsIdle(); Frame()) ASSERT_LT(seconds, end);
  }
  template <class Request>
  Json Ask(const Request& request) {
    Json reply;
    Client().Send(request, [&](const auto& response) { reply = response.Data(); });
    Settle();
    return reply;
  }

  const TempFolder folder;
  const Backend::Rules rules = Backend::Rules::Load(Files::BakedContentFolder() / "rules");
  // Refers into `rules`, which must therefore be declared first.
  const Backend::Level& level = rules.mountains[0].levels[0];
  double seconds = 0;
  std::string log;
  Services::BackendOptions options{.dataFolder = folder / "a device",
                                   .steadyClock = [this] { return seconds; },
                                   .log = [this](const std::string& line) { log += line + "\n"; },
                                   .lockstep = true};
  std::optional<ServerProcess> server;
  // Declared last and so destroyed first, while the server, the clock and the log it uses still
  // exist.
  std::optional<Services::BackendConnection> connection;
};

}  // namespace Pelmar::Testing
