/*
 * Works on a backend from outside the game's own request flow. Stored opens a transport of its
 * own, signs in, asks for the account and then the map, and boils the two replies down to one flat
 * object. Arrange and Configure make no requests but call the embedded service directly, while
 * SetNetwork alters the transport that the client itself uses.
 */
#include "services/backend/BackendConsole.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "backend/Service.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/FaultyTransport.h"

namespace Pelmar::Services {
namespace {

// Sends one request and polls every millisecond until something is delivered. It reads the first
// delivery alone, which is enough because Stored has one request under way at a time.
Json Exchange(BackendTransport& transport, const Protocol::Envelope& request) {
  transport.Send(request.id, ToJson(request).Dump());
  std::vector<BackendTransport::Delivery> arrived;
  while ((arrived = transport.Receive()).empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!arrived[0].reply) throw std::runtime_error("the backend cannot be reached");
  Json reply = Json::Parse(*arrived[0].reply);
  if (reply.Has("error")) throw std::runtime_error(reply["error"].Dump());
  return reply;
}

Json ItemsOf(const Json& account) {
  Json items = Json::Object{};
  for (const auto& [code, level] : account["scriptData"]["inventoryStats"].Members()) {
    items.Set(code, Json::Object{{"cards", account["virtualGoods"][code]}, {"level", level}});
  }
  return items;
}

Json StarsOf(const Json& map) {
  Json stars = Json::Object{};
  const auto add = [&stars](const Json& level) {
    // An absent NumStars is an empty optional, which compares as less than 0, so such a level is
    // left out just like one with 0 stars.
    if (level["NumStars"].AsInt() > 0) stars.Set(level["ShortCode"].AsString().value_or(""), level["NumStars"]);
  };
  for (const Json& mountain : map["scriptData"]["MapData"].Items()) {
    for (const Json& level : mountain["Levels"].Items()) add(level);
    add(mountain["EndlessLevel"]);
  }
  return stars;
}

Backend::Service& Require(Backend::Service* embedded) {
  if (!embedded) throw std::runtime_error("only the embedded backend can be changed");
  return *embedded;
}

}  // namespace

void BackendConsole::SetNetwork(NetworkMode mode) { connection.network->SetMode(mode); }

Json BackendConsole::Stored() {
  const auto transport = connection.MakeTransport(true);
  const auto ask = [&](const auto& request) {
    return Exchange(*transport, connection.client->Make(request.kType, ToJson(request)));
  };
  // The reply is dropped, yet a refused sign-in still throws here, before the account is asked
  // for.
  ask(DeviceAuthenticationRequest{});
  const Json account = ask(AccountDetailsRequest{});
  // A reference into account, which therefore has to stay a named local until the result is built.
  const Json& data = account["scriptData"];
  return Json::Object{{"coins", account["currency1"]},
                      {"gems", account["currency2"]},
                      {"lives", data["LivesData"]["Lives"]},
                      {"level", data["playerLevel"]["level"]},
                      {"exp", data["playerLevel"]["xp"]},
                      {"items", ItemsOf(account)},
                      {"stars", StarsOf(ask(LogEventRequest("V2_LIST_MAP_DATA")))}};
}

void BackendConsole::Arrange(const Backend::Arrangement& arrangement) {
  Require(connection.embedded.get()).Arrange(connection.client->secret, arrangement, connection.options.wallClock());
}

void BackendConsole::Configure(Backend::Settings settings) {
  // Set after the caller's values, so a false among them has no effect.
  settings.sandbox = true;
  Require(connection.embedded.get()).Configure(std::move(settings));
}

}  // namespace Pelmar::Services
