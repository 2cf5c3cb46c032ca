/*
 * Matches a request with the function that answers it. FindRoute looks up the request type in
 * kRequests, except for log events, whose event key is looked up in kEvents. The integrity value
 * of a Signed event is checked here, before its handler is handed out, and the route's kind tells
 * the caller how to treat repeats.
 */
#include "backend/handlers/Routes.h"

#include "backend/handlers/Handlers.h"
#include "protocol/Integrity.h"

namespace Pelmar::Backend {
namespace {

namespace Type = Protocol::Type;
using enum Route::Kind;

constexpr Route kRequests[] = {
    {Type::kDeviceAuthentication, Reads, AuthenticateDevice}, {Type::kAccountDetails, Reads, AccountDetails},
    {Type::kLeaderboardData, Reads, LeaderboardData},         {Type::kSocialConnect, Writes, ConnectSocial},
    {Type::kSocialDisconnect, Writes, DisconnectSocial},      {Type::kPushRegistration, Writes, RegisterPush},
    {Type::kBuyVirtualGoods, Writes, BuyVirtualGoods},        {Type::kStoreReceipt, Writes, RedeemReceipt},
};

// The kind decides what happens on a repeat: a handler that changes anything must not be listed as
// Reads, or a repeated request would run it again.
constexpr Route kEvents[] = {
    {"V2_LIST_MAP_DATA", Reads, ListMap},
    {"V2_LIST_SHOP_EVT", Reads, ListShop},
    {"V2_CLIENT_RUN_END_EVT", Signed, EndRun},
    {"V2_ITEM_UPGRADE_EVT", Signed, UpgradeItem},
    {"V2_REWARD_LIVES", Signed, VideoLives},
    {"PLAYER_RESTORE_PURCHASE", Signed, RestorePurchase},
    {"V2_SKIP_DISTANCE_EVT", Writes, SkipDistance},
    {"V2_CLAIM_REWARD_EVT", Writes, ClaimPathReward},
    {"V2_PURCHASE_SPECIAL", Writes, PurchaseSpecial},
    {"V2_GET_FREE_TIMED_GIFT_EVT", Writes, TimedGift},
    {"V2_GET_REWARDED_VIDEO_REWARD_EVT", Writes, VideoGift},
    {"SPIN_FORTUNEWHEEL_EVT", Writes, SpinWheel},
    {"PUSH_NOTIFICATIONS_OPT_OUT_EVT", Writes, OptOutOfPush},
    {"V2_SESSION_STATS_EVT", Writes, RecordSession},
    {"RATEUS_EVT", Writes, RecordRating},
    {"V2_SOCIAL_BUTTONS_EVT", Writes, RecordSocialButton},
    {"V2_ARSHARE_EVT", Writes, RecordArShare},
};

// Refers into one of the constant tables, so the result stays valid for the whole program. Names
// are compared exactly.
const Route& Find(std::span<const Route> routes, std::string_view name, const char* otherwise) {
  for (const Route& route : routes) {
    if (route.name == name) return route;
  }
  throw BadRequest(otherwise);
}

}  // namespace

const Route& FindRoute(const Protocol::Envelope& request) {
  if (request.type != Type::kLogEvent) return Find(kRequests, request.type, "Unknown request type");
  const Route& route = Find(kEvents, Fields(request.data).Text("eventKey"), "Unknown event");
  // The request types above have no Signed route, so the check matters for events alone.
  if (route.kind == Signed && !Protocol::IsSigned(request)) throw BadRequest("The integrity value is wrong");
  return route;
}

}  // namespace Pelmar::Backend
