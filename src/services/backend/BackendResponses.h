#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Json.h"

/// The backend's replies. Whatever a reply lacks reads as null, absent or empty.
namespace Pelmar::Services {

class BackendResponse {
 public:
  BackendResponse() = default;
  explicit BackendResponse(Json reply) : json(std::move(reply)) {}

  bool HasErrors() const { return json.Has("error"); }
  /// {"error": text for the player, "code": ...}; a refused purchase adds "currency1", "currency2" or "quantity".
  const Json& Errors() const { return json["error"]; }
  const Json& ScriptData() const { return json["scriptData"]; }
  /// The whole reply.
  const Json& Data() const { return json; }
  std::string JsonString() const { return json.Dump(); }

 protected:
  std::string Text(std::string_view key) const { return json[key].AsString().value_or(""); }

 private:
  Json json;
};

struct LogEventResponse : BackendResponse {
  using BackendResponse::BackendResponse;
};

/// Data() holds the friends' entries under "data".
struct LeaderboardDataResponse : BackendResponse {
  using BackendResponse::BackendResponse;
};

struct AuthenticationResponse : BackendResponse {
  using BackendResponse::BackendResponse;
  std::string UserId() const { return Text("userId"); }
  std::string DisplayName() const { return Text("displayName"); }
};

struct AccountDetailsResponse : AuthenticationResponse {
  using AuthenticationResponse::AuthenticationResponse;
  std::optional<int> Currency1() const { return Data()["currency1"].AsInt(); }
  std::optional<int> Currency2() const { return Data()["currency2"].AsInt(); }
  const Json& ExternalIds() const { return Data()["externalIds"]; }
  const Json& VirtualGoods() const { return Data()["virtualGoods"]; }
};

struct PushRegistrationResponse : BackendResponse {
  using BackendResponse::BackendResponse;
  std::string RegistrationId() const { return Text("registrationId"); }
};

struct BuyVirtualGoodResponse : BackendResponse {
  using BackendResponse::BackendResponse;
  /// Each has "shortCode" and "quantity".
  const Json::Array& BoughtItems() const { return Data()["boughtItems"].Items(); }
};

}  // namespace Pelmar::Services
