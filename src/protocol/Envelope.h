#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/JsonRecord.h"

/// What the client and the backend agree on; docs/backend.md describes it in full.
namespace Pelmar::Protocol {

inline constexpr std::size_t kMaxRequestBytes = std::size_t{64} * 1024;
inline constexpr std::size_t kSecretBytes = 32;
inline constexpr std::size_t kIdBytes = 16;
inline constexpr const char* kRequestPath = "/v1/request";

/// One request on the wire.
struct Envelope {
  std::string id;  ///< the same for every attempt at one request
  std::string type;
  std::string secret;  ///< the device's, in hexadecimal
  Json data;
  PELMAR_RECORD(id, type, secret, data)
};

namespace Type {
inline constexpr std::string_view kPing = "Ping";
inline constexpr std::string_view kDeviceAuthentication = "DeviceAuthentication";
inline constexpr std::string_view kAccountDetails = "AccountDetails";
inline constexpr std::string_view kSocialConnect = "SocialConnect";
inline constexpr std::string_view kSocialDisconnect = "SocialDisconnect";
inline constexpr std::string_view kPushRegistration = "PushRegistration";
inline constexpr std::string_view kBuyVirtualGoods = "BuyVirtualGoods";
inline constexpr std::string_view kStoreReceipt = "StoreReceipt";
inline constexpr std::string_view kLeaderboardData = "LeaderboardData";
inline constexpr std::string_view kLogEvent = "LogEvent";
}  // namespace Type

/// The values of an error's "code".
namespace ErrorCode {
inline constexpr std::string_view kBadRequest = "badRequest";
inline constexpr std::string_view kNotAuthenticated = "notAuthenticated";
inline constexpr std::string_view kRefused = "refused";
inline constexpr std::string_view kInternal = "internal";
/// Nothing was decided: the same request may be sent again.
inline constexpr std::string_view kUnavailable = "unavailable";
}  // namespace ErrorCode

/// {"error": {"error": text, "code": code}}
Json ErrorReply(std::string_view code, std::string_view text);

}  // namespace Pelmar::Protocol
