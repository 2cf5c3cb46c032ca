#pragma once

#include <string_view>

#include "backend/handlers/Call.h"

/// One function for each request, returning its reply, and for each event, returning its script data.
/// docs/backend.md describes them all.
namespace Pelmar::Backend {

// Login.cpp
Json AuthenticateDevice(Call& call);
Json ConnectSocial(Call& call);
Json DisconnectSocial(Call& call);
Json RegisterPush(Call& call);
Json OptOutOfPush(Call& call);

// AccountDetails.cpp
Json AccountDetails(Call& call);
Json DescribeLives(const Player& player);

// Map.cpp
Json ListMap(Call& call);
Json ClaimPathReward(Call& call);

// Runs.cpp
Json EndRun(Call& call);
Json SkipDistance(Call& call);

// Leaderboards.cpp
Json LeaderboardData(Call& call);
void PostRun(Call& call, const Level& level, int objective, int duration);
void PostBestDistance(Call& call, int distance, int duration);
/// Adds the ranks of the player's best distance, among all and among friends, where there are any.
void AddDistanceRanks(Call& call, Json& scriptData);

// Shop.cpp
Json ListShop(Call& call);
Json BuyVirtualGoods(Call& call);
Json UpgradeItem(Call& call);
Json PurchaseSpecial(Call& call);
Json RedeemReceipt(Call& call);
Json RestorePurchase(Call& call);

// Gifts.cpp
Json TimedGift(Call& call);
Json VideoGift(Call& call);
Json VideoLives(Call& call);
/// Draws and grants the contents.
Json OpenChest(Player& player, const Chest& chest);
Json DescribeGrantedLives(const Player& player);

// Wheel.cpp
Json SpinWheel(Call& call);
Json DescribeWheel(Player& player);

// Statistics.cpp
Json RecordSession(Call& call);
Json RecordRating(Call& call);
Json RecordSocialButton(Call& call);
Json RecordArShare(Call& call);

}  // namespace Pelmar::Backend
