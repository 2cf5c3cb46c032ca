/*
 * Builds requests in stages. The small functions give a request, Wrap puts it into an envelope
 * with an id and a secret, and SignedText signs that and turns it into text. Signing must come
 * last, since a later change to the data makes the integrity value wrong. BadInputs gives finished
 * texts, but EveryRequest gives unsigned envelopes with an empty secret, which its user has to
 * fill in and sign.
 */
#pragma once

#include <vector>

#include "backend/Arrangement.h"
#include "backend/rules/Rules.h"
#include "protocol/Crypto.h"
#include "protocol/TestLogin.h"
#include "protocol/TestStore.h"
#include "services/backend/BackendRequests.h"

/// Requests as the game makes them, for the tests, the fuzzer and the benchmark.
namespace Pelmar::Testing {

using Services::LogEventRequest;

/// Not yet signed.
template <class Request>
Protocol::Envelope Wrap(const Request& request, const std::string& secret = "") {
  // Each call draws a new id, so wrapping the same request twice gives two separate requests. To
  // repeat one, keep the envelope.
  return {Protocol::RandomHex(Protocol::kIdBytes), std::string(Request::kType), secret, ToJson(request)};
}

// Takes a copy, so the caller's envelope stays unsigned.
inline std::string SignedText(Protocol::Envelope request) {
  Protocol::Sign(request);
  return ToJson(request).Dump();
}

/// A run in the starting equipment that just earns `stars`; with none, an early crash.
inline LogEventRequest RunEnd(const Backend::Level& level, int stars, int coins = 0) {
  // Stars count from 1 and the thresholds from 0, so two stars take `level.stars[1]`. `stars`
  // mustn't exceed the number of thresholds.
  const int threshold = stars > 0 ? level.stars[stars - 1] : 0;
  // On these levels the distance is the objective itself, so the run goes exactly as far as the
  // threshold. On others a run with stars covers the whole length, and the threshold goes into the
  // objective value.
  const bool byDistance = level.kind == Backend::LevelKind::Endless || level.kind == Backend::LevelKind::Distance;
  const int distance = byDistance || stars == 0 ? threshold : level.length;
  LogEventRequest request("V2_CLIENT_RUN_END_EVT");
  // A run by distance ends in a crash even when it earns stars. For three stars at a threshold of
  // 300 on an untimed endless level, it is both a success and dead, with distance 300 and duration
  // 9000. On a timed level the duration is the threshold instead.
  request.SetIntegrity(Protocol::RunOutcome{.success = stars > 0, .dead = byDistance || stars == 0})
      .SetDurable()
      .SetEventAttribute("LEVEL_SHORTCODE_ATTR", level.code)
      .SetEventAttribute("LEVEL_TYPE_ATTR", static_cast<int>(level.kind))
      .SetEventAttribute("COINS_COLLECTED_ATTR", coins)
      .SetEventAttribute("RUN_DISTANCE_ATTR", distance)
      .SetEventAttribute("RUN_DURATION_ATTR", level.IsTimed() ? threshold : distance * 30)
      .SetEventAttribute("MAIN_OBJECTIVE_VAL_ATTR", threshold)
      .SetEventAttribute("CHARACTER_SHORTCODE_ATTR", "CHARACTER_DUVIR")
      .SetEventAttribute("CHARACTER_STAGE_ATTR", 0)
      .SetEventAttribute("GEAR_SHORTCODE_ATTR", "GEAR_SKIS_BASIC")
      .SetEventAttribute("GEAR_STAGE_ATTR", 0);
  // Every slot is sent even though nothing is worn. BadInputs expects an error when the one for
  // gloves is null.
  for (const std::string slot : {"HAT", "GLASSES", "BACKPACK", "GLOVES"}) {
    request.SetEventAttribute(slot + "_SLOT_ATTR", "EMPTY").SetEventAttribute(slot + "_SLOT_STAGE_ATTR", 0);
  }
  return request;
}

inline LogEventRequest Special(std::string_view group, std::string_view code) {
  return LogEventRequest("V2_PURCHASE_SPECIAL")
      .SetEventAttribute("ITEM_GROUP_ATTR", group)
      .SetEventAttribute("ITEM_SHORTCODE_ATTR", code);
}

inline LogEventRequest Upgrade(std::string_view code) {
  return LogEventRequest("V2_ITEM_UPGRADE_EVT").SetEventAttribute("ITEM_SHORTCODE_ATTR", code).SetIntegrity();
}

inline LogEventRequest VideoLives(int amount) {
  return LogEventRequest("V2_REWARD_LIVES").SetIntegrity().SetEventAttribute("AMOUNT", amount);
}

inline LogEventRequest Skip(const Backend::Level& level) {
  return LogEventRequest("V2_SKIP_DISTANCE_EVT").SetEventAttribute("LEVEL_SHORTCODE_ATTR", level.code);
}

inline LogEventRequest Claim(const Backend::Level& level) {
  return LogEventRequest("V2_CLAIM_REWARD_EVT")
      .SetEventAttribute("LEVEL_SHORTCODE_ATTR", level.code)
      .SetEventAttribute("PATHREWARD_SHORTCODE_ATTR", level.reward);
}

inline Services::StoreReceiptRequest Receipt(std::string_view product) {
  // Both parts must come from the same receipt, because the signature belongs to this signed data.
  const Protocol::TestReceipt receipt = Protocol::MakeTestReceipt(product);
  return {receipt.signature, receipt.signedData};
}

inline Services::SocialConnectRequest Connect(int profile) {
  // `profile` is an index into the test profiles and isn't checked.
  return {.accessToken = Protocol::MakeTestToken(Protocol::kTestProfiles[profile]),
          .switchIfPossible = true,
          .syncDisplayName = true};
}

inline Services::SocialLeaderboardDataRequest Board(const Backend::Level& level) {
  return {.leaderboardShortCode = "V2_LEVEL_LEADERBOARDS.LEVEL." + level.code,
          .scriptData = Json::Object{{"GLOBAL_LEADERBOARD_DATA", true}}};
}

/// A request that must get an error whose text holds `error`, and change nothing.
struct BadInput {
  std::string text;
  std::string error;
};

/// Malformed, oversized, unknown, mistyped and forged requests from the device with `secret`, which has just logged in.
inline std::vector<BadInput> BadInputs(const std::string& secret, const Backend::Level& first) {
  using namespace Services;
  // The value is changed before signing, so the integrity value fits and the error must come from
  // the check of the attribute itself.
  const auto run = [&](std::string_view key, Json value) {
    LogEventRequest request = RunEnd(first, 3);
    request.attributes.Set(key, std::move(value));
    return SignedText(Wrap(request, secret));
  };
  // Changes one field of the envelope around a plain account request, so the request inside stays
  // valid.
  const auto envelope = [&](std::string_view key, Json value) {
    return ToJson(Wrap(AccountDetailsRequest{}, secret)).Set(key, std::move(value)).Dump();
  };
  const auto altered = [&](std::string_view key, Json value) {  // after it was signed
    Protocol::Envelope request = Wrap(RunEnd(first, 3), secret);
    Protocol::Sign(request);
    // Replaces one attribute in a copy and puts the copy back, without signing again. The run was
    // signed with 0 coins, so claiming 50 must be noticed.
    request.data.Set("attributes", Json(request.data["attributes"]).Set(key, std::move(value)));
    return ToJson(request).Dump();
  };
  // Each entry has one thing wrong, so its error shows which check refused it. The padding alone
  // is as long as a request may be, and the fields around it take it over the limit. The distance,
  // 1 shifted by 40, is 1,099,511,627,776 and too big for 32 bits. A random secret is well formed
  // but belongs to nobody, so it gets a different error from the malformed one.
  return {
      {"", "not a JSON object"},
      {"[1]", "not a JSON object"},
      {R"({"id": "\xff)", "not a JSON object"},
      {std::string(5000, '['), "not a JSON object"},
      {envelope("padding", std::string(Protocol::kMaxRequestBytes, 'x')), "too large"},
      {envelope("id", "1"), "id is malformed"},
      {envelope("secret", "' OR 1=1 --"), "secret is malformed"},
      {envelope("secret", Protocol::RandomHex(Protocol::kSecretBytes)), "Not logged in"},
      {envelope("type", "Arrange"), "Unknown request"},
      {envelope("data", 3), "\"data\" must be an object"},
      {SignedText(Wrap(LogEventRequest("FREE_GEMS"), secret)), "Unknown event"},
      {run("COINS_COLLECTED_ATTR", -1), "COINS_COLLECTED_ATTR"},
      {run("COINS_COLLECTED_ATTR", "7"), "COINS_COLLECTED_ATTR"},
      {run("RUN_DISTANCE_ATTR", std::int64_t{1} << 40), "RUN_DISTANCE_ATTR"},
      {run("RUN_DURATION_ATTR", 1e300), "RUN_DURATION_ATTR"},
      {run("LEVEL_SHORTCODE_ATTR", "../economy"), "Unknown level"},
      {run("GLOVES_SLOT_ATTR", Json()), "GLOVES_SLOT_ATTR"},
      {altered("COINS_COLLECTED_ATTR", 50), "integrity value is wrong"},
      {SignedText(Wrap(BuyVirtualGoodsRequest{1, "GLOVES_MITTENS", -1}, secret)), "quantity"},
      {SignedText(Wrap(Special("COINS", "PRESENT_1"), secret)), "Unknown item"},
      {SignedText(Wrap(SocialConnectRequest{"test.1001.forged"}, secret)), "could not be verified"},
      {SignedText(Wrap(StoreReceiptRequest{"forged", R"({"orderId": "1", "productId": "gems_pack_3"})"}, secret)),
       "could not be verified"},
      {SignedText(Wrap(SocialLeaderboardDataRequest{"V2"}, secret)), "Unknown leaderboard"},
  };
}

/// An account that can afford EveryRequest.
inline Backend::Arrangement WellOff(const Backend::Rules& rules) {
  Backend::Arrangement arrangement = Backend::Arrangement::Veteran();
  arrangement.lives = 1;
  // For the upgrade of this character in EveryRequest.
  arrangement.cards["CHARACTER_DUVIR"] = 10;
  // One less than the endless run in EveryRequest earns, so that run still improves on it.
  arrangement.stars[rules.mountains[0].endless.code] = 2;
  return arrangement;
}

/// One of each kind. All but the restore succeed for a WellOff account, in this order.
inline std::vector<Protocol::Envelope> EveryRequest(const Backend::Rules& rules) {
  using namespace Services;
  const Backend::Mountain& mountain = rules.mountains[0];
  // The order matters: the device authenticates before anything else, the profile is connected
  // before the leaderboard is asked for and disconnected after it, and the endless level is
  // skipped to and run before its reward is claimed.
  std::vector<Protocol::Envelope> requests = {
      Wrap(DeviceAuthenticationRequest{}),
      Wrap(AccountDetailsRequest{}),
      Wrap(Connect(0)),
      Wrap(Board(mountain.endless)),
      Wrap(SocialDisconnectRequest{"FB"}),
      Wrap(PushRegistrationRequest{"FCM", "token"}),
      Wrap(BuyVirtualGoodsRequest{.shortCode = "GLOVES_MITTENS"}),
      Wrap(Receipt("GEMS_PACK_1")),
      Wrap(Skip(mountain.endless)),
      Wrap(RunEnd(mountain.endless, 3)),
      Wrap(Claim(mountain.endless)),
      Wrap(Upgrade("CHARACTER_DUVIR")),
      Wrap(VideoLives(1)),
      Wrap(Special("COINS", "COINS_PACK_1")),
      Wrap(Special("LIVES", "LIVES_UNLIMITED")),
      Wrap(Special("PRESENTS", "PRESENT_2")),
      Wrap(LogEventRequest("PUSH_NOTIFICATIONS_OPT_OUT_EVT").SetEventAttribute("REGID_ATTR", "gone")),
      Wrap(LogEventRequest("V2_SESSION_STATS_EVT").SetEventAttribute("SESSION_NUM", 0)),
      Wrap(LogEventRequest("RATEUS_EVT").SetEventAttribute("DEVICEOS", "ANDROID")),
      Wrap(LogEventRequest("V2_SOCIAL_BUTTONS_EVT").SetEventAttribute("BUTTON", "yoln_web")),
      Wrap(
          LogEventRequest("PLAYER_RESTORE_PURCHASE").SetEventAttribute("ITEMSHORTCODE", "GEMS_PACK_1").SetIntegrity())};
  // These events are sent without attributes.
  for (const char* key : {"V2_LIST_MAP_DATA", "V2_LIST_SHOP_EVT", "V2_GET_FREE_TIMED_GIFT_EVT",
                          "V2_GET_REWARDED_VIDEO_REWARD_EVT", "SPIN_FORTUNEWHEEL_EVT", "V2_ARSHARE_EVT"}) {
    requests.push_back(Wrap(LogEventRequest(key)));
  }
  // One run of two stars and five coins for each level of the mountain, so the list grows with the
  // content.
  for (const Backend::Level& level : mountain.levels) requests.push_back(Wrap(RunEnd(level, 2, 5)));
  return requests;
}

}  // namespace Pelmar::Testing
