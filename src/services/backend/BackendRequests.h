/*
 * Describes requests as plain records with their default values. kType gives the message type and
 * Response the class that wraps the reply, so sending code can be written once as a template:
 * BackendConsole's ask passes kType and ToJson(request) to the client, whichever request it holds.
 * PELMAR_RECORD lists the fields that belong to the record; durable is left out of it and so stays
 * on the sending side.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/JsonRecord.h"
#include "protocol/Envelope.h"
#include "protocol/Integrity.h"
#include "services/backend/BackendResponses.h"

/// What BackendClient::Send takes. Each names the `Response` that it is answered with.
namespace Pelmar::Services {

struct DeviceAuthenticationRequest {
  using Response = AuthenticationResponse;
  static constexpr auto kType = Protocol::Type::kDeviceAuthentication;
  Json scriptData;
  PELMAR_RECORD(scriptData)
};

struct AccountDetailsRequest {
  using Response = AccountDetailsResponse;
  static constexpr auto kType = Protocol::Type::kAccountDetails;
  Json scriptData;
  PELMAR_RECORD(scriptData)
};

// Answered with the same type as the device's sign-in, so the user id and name are read in the
// same way. The three flags start as false, so a caller has to ask for each behaviour.
struct SocialConnectRequest {
  using Response = AuthenticationResponse;
  static constexpr auto kType = Protocol::Type::kSocialConnect;
  std::string accessToken;
  bool doNotLinkToCurrentPlayer = false;
  bool switchIfPossible = false;
  bool syncDisplayName = false;
  Json scriptData;
  PELMAR_RECORD(accessToken, doNotLinkToCurrentPlayer, switchIfPossible, syncDisplayName, scriptData)
};

// The reply type adds no accessors of its own: HasErrors tells whether the request was refused.
struct SocialDisconnectRequest {
  using Response = BackendResponse;
  static constexpr auto kType = Protocol::Type::kSocialDisconnect;
  std::string systemId;
  PELMAR_RECORD(systemId)
};

struct PushRegistrationRequest {
  using Response = PushRegistrationResponse;
  static constexpr auto kType = Protocol::Type::kPushRegistration;
  std::string deviceOS;
  std::string pushId;
  Json scriptData;
  PELMAR_RECORD(deviceOS, pushId, scriptData)
};

// With the defaults, setting shortCode alone asks for one item, paid in coins.
struct BuyVirtualGoodsRequest {
  using Response = BuyVirtualGoodResponse;
  static constexpr auto kType = Protocol::Type::kBuyVirtualGoods;
  int currencyType = 1;  ///< 1 coins, 2 gems
  std::string shortCode;
  int quantity = 1;
  Json scriptData;
  PELMAR_RECORD(currencyType, shortCode, quantity, scriptData)
};

// Shares its reply type with a purchase, so what the receipt brought is read from BoughtItems.
struct StoreReceiptRequest {
  using Response = BuyVirtualGoodResponse;
  static constexpr auto kType = Protocol::Type::kStoreReceipt;
  std::string signature;
  std::string signedData;
  bool uniqueTransactionByPlayer = true;
  // True from the start here, whereas a LogEventRequest has to ask for it with SetDurable.
  bool durable = true;
  PELMAR_RECORD(signature, signedData, uniqueTransactionByPlayer)
};

struct SocialLeaderboardDataRequest {
  using Response = LeaderboardDataResponse;
  static constexpr auto kType = Protocol::Type::kLeaderboardData;
  std::string leaderboardShortCode;
  int entryCount = 25;
  bool social = true;
  bool dontErrorOnNotSocial = true;
  Json scriptData;
  PELMAR_RECORD(leaderboardShortCode, entryCount, social, dontErrorOnNotSocial, scriptData)
};

/// A named event: LogEventRequest("V2_REWARD_LIVES").SetIntegrity().SetEventAttribute("AMOUNT", 1)
struct LogEventRequest {
  using Response = LogEventResponse;
  static constexpr auto kType = Protocol::Type::kLogEvent;

  // The key is copied, so the text behind the view may go once the constructor returns.
  explicit LogEventRequest(std::string_view key) : eventKey(key) {}

  // The argument's type decides the JSON type: 1 is stored as a number and "1" as text.
  LogEventRequest& SetEventAttribute(std::string_view name, std::int64_t number) { return Set(name, number); }
  LogEventRequest& SetEventAttribute(std::string_view name, std::string_view text) { return Set(name, text); }
  /// Adds "HAXXOR_ATTR", which the client signs as it sends. The end of a run must say how the run ended.
  LogEventRequest& SetIntegrity(std::optional<Protocol::RunOutcome> outcome = std::nullopt) {
    return Set(Protocol::kIntegrityAttribute, Protocol::Claim(outcome));
  }
  LogEventRequest& SetDurable(bool isDurable = true) {
    durable = isDurable;
    return *this;
  }

  std::string eventKey;
  Json attributes = Json::Object{};
  bool durable = false;
  PELMAR_RECORD(eventKey, attributes)

 private:
  // Returns the request itself, so that chained calls fill one object. On a temporary the
  // reference holds only until the end of the full expression, so copy the result to keep it
  // longer.
  LogEventRequest& Set(std::string_view name, Json value) {
    attributes.Set(name, std::move(value));
    return *this;
  }
};

}  // namespace Pelmar::Services
