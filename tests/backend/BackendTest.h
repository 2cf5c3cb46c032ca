/*
 * Gives each test a backend with its own database file and a device that has just authenticated.
 * Requests are wrapped with the current secret, signed and handed to the service as text, and the
 * reply is parsed again. The backend is told the time from `now`, so a test lets time pass by
 * changing it.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "backend/Requests.h"
#include "backend/Service.h"
#include "support/TempFolder.h"

namespace Pelmar::Testing {

// Throws if there is no such number, which fails the test, while Text turns a missing one into an
// empty string.
inline int Int(const Json& number) { return number.AsInt().value(); }
inline std::string Text(const Json& text) { return text.AsString().value_or(""); }
/// Empty for a reply without an error.
inline std::string ErrorCode(const Json& reply) { return Text(reply["error"]["code"]); }
inline std::string ErrorText(const Json& reply) { return Text(reply["error"]["error"]); }

/// A sandbox backend on the game's own rules, and a new player who talks straight to it.
class BackendTest : public testing::Test {
 protected:
  BackendTest() {
    Restart();
    NewDevice();
  }

  // The database file and the secret stay, so a test can check what outlives a restart. The old
  // service is destroyed before the new one opens the file.
  void Restart() {
    service.reset();
    service.emplace(Backend::Service::Options{.databaseFile = folder / "backend.sqlite",
                                              .rulesFolder = SourceFolder() / "content",
                                              .settings = {.sandbox = true}});
  }
  void NewDevice() {
    // Later requests come from this new player. To return to an earlier one, a test must have kept
    // its secret.
    secret = Protocol::RandomHex(Protocol::kSecretBytes);
    Send(Services::DeviceAuthenticationRequest{});
  }
  void Arrange(const Backend::Arrangement& arrangement) { service->Arrange(secret, arrangement, now); }

  Json Post(const std::string& text) { return Json::Parse(service->Handle(text, now)); }
  template <class Request>
  Json Send(const Request& request) {
    return Post(SignedText(Wrap(request, secret)));
  }
  /// The script data of an event that must succeed.
  Json Event(const LogEventRequest& request) {
    const Json reply = Send(request);
    // Doesn't stop the test, so the caller still gets whatever script data there is.
    EXPECT_EQ(ErrorText(reply), "") << request.eventKey;
    return reply["scriptData"];
  }
  Json Event(std::string_view key) { return Event(LogEventRequest(key)); }

  Json Details() { return Send(Services::AccountDetailsRequest{}); }
  // Comparing this text before and after a request shows whether it changed the account or the
  // map.
  std::string Everything() { return Details().Dump() + Event("V2_LIST_MAP_DATA").Dump(); }
  int Coins() { return Int(Details()["currency1"]); }
  int Gems() { return Int(Details()["currency2"]); }
  int Lives() { return Int(Details()["scriptData"]["LivesData"]["Lives"]); }
  int Cards(std::string_view code) { return Details()["virtualGoods"][code].AsInt().value_or(0); }

  const Backend::Level& FirstOf(Backend::LevelKind kind) const {
    for (const Backend::Level& level : path) {
      if (level.kind == kind && !level.free) return level;
    }
    // Also the result when the path has no such level, so its kind may differ from the one asked
    // for.
    return endless;
  }

  // Declared before the service, so it is destroyed after the service that uses the database in
  // it.
  const TempFolder folder;
  const Backend::Rules rules = Backend::Rules::Load(SourceFolder() / "content");
  // This and `endless` refer into `rules`, which must therefore be declared above them.
  const std::vector<Backend::Level>& path = rules.mountains[0].levels;
  const Backend::Level& endless = rules.mountains[0].endless;
  std::optional<Backend::Service> service;
  std::string secret;
  std::int64_t now = 1'700'000'000;
};

}  // namespace Pelmar::Testing
