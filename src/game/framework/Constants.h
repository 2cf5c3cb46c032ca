/*
 * Gathers the tuning values, texts, lookup keys and palette that the game refers to by name, with
 * the formatters that turn figures into display text. Plain values are inline constexpr, so that
 * including the header in many places still yields one object each; the texts that need formatting
 * are only declared here and built in the .cpp. A text with {0} is a pattern, to be filled in
 * before it is shown.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/framework/GameTypes.h"

/// Values and text formatters that the whole game shares. Times are in seconds.
namespace Pelmar::Constants {
// These keep the game's established names, odd spellings and all.
// NOLINTBEGIN(readability-identifier-naming)

inline constexpr char GAME_VERSION[] = "15_July_2020_v1.0.12_b197_prod";
// Sent with requests as BUILD_VERSION_ATTR. The same number stands inside GAME_VERSION as b197,
// and nothing ties the two, so change both together.
inline constexpr int GAME_BUILD_VERSION = 197;
// Sent as DEVICEOS_ATTR and returned by GetDeviceOS: fixed when the game is built, not asked of
// the device.
inline constexpr char DEVICEOS[] = "ANDROID";
inline constexpr char TUTORIAL_SCENE_NAME[] = "TutorialScene";

inline constexpr double Second = 1;
inline constexpr double GameTimerRate = 0.05;
inline constexpr double GameDistanceRate = 0.1;
inline constexpr int SKIP_DISTANCE_COINVALUE = 20;
inline constexpr float FIXED_DELTATIME_DEFAULT = 0.16666667f;
inline constexpr float CHERUB_POPUP_DURATION = 2.5f;
inline constexpr float MAX_BOOST_DURATION = 3;
// A value of its own, not worked out from MAX_BOOST_DURATION: changing that one leaves this at 1.
inline constexpr float QUARTER_BOOST_DURATION = 1;
inline constexpr float LOSE_BALANCE_DURATION = 0.2f;
inline constexpr float MAKE_TURN_SOUND_VOLUME = 0.1f;
// The whole crash, made of the three phases below: 1 slowing down, 1.5 idle and 0.5 speeding up.
// They are separate numbers, so a change to one has to be carried into this.
inline constexpr float CRASH_DURATION = 3;
inline constexpr float CRASH_TARGETED_SLOWFACTOR = 0.3f;
inline constexpr float CRASH_DURATION_SLOWDOWN = 1;
inline constexpr float CRASH_DURATION_IDLE = 1.5f;
inline constexpr float CRASH_DURATION_SPEEDUP = 0.5f;
inline constexpr float DEFAULT_MAX_SPEED_MODIFIER_FACTOR = 4.2f;
inline constexpr float DEFAULT_CHARACTER_BASE_ROTATION = 1.4f;
inline constexpr float BOOST_MODIFIER = 1.2f;
inline constexpr float ShopSelectedItemScale = 1.12f;

inline constexpr char TapToPlayText[] = "TAP TO PLAY";
inline constexpr char AlreadyAtMaxLives[] = "Already at max lives";
inline constexpr char UpgradeGives[] = R"(UPGRADE GIVES +{0}<size=55><sprite="currency" name="exp">)";
inline constexpr char ShopSelectText[] = "Select";
inline constexpr char ShopSelectedText[] = "Selected";
inline constexpr char ShopOwnedText[] = "Owned";
inline constexpr char ShopLockedText[] = "Locked";
inline constexpr char ShopUnequip[] = "UNEQUIP";
inline constexpr char UnlockByPlayingGame[] = "Reward item";
inline constexpr char ComingSoon[] = "Coming soon";
inline constexpr char UnlockAtLevel[] = "Unlocks at\n player level {0}";
inline constexpr char FORCE_UPDATE_TEXT[] =
    "we have made some major changes.\nYou need to update the game to continue.";
inline constexpr char PLEASE_UPDATE_TEXT[] =
    "we have fixed some\nbig bugs, and would\nlove for you to\nupdate the game.";
// One day: 24 * 60 * 60.
inline constexpr int PLEASE_UPDATE_INTERVAL = 86400;
inline constexpr char PUSH_OPTIN_TEXT[] = "We'll let you know when there's new levels, characters\nand gear";
inline constexpr char PUSH_OPTOUT_TEXT[] = "Unsubscribe\nfrom\n push notifications?";
inline constexpr char INVITE_FRIENDS_PANEL_TITLE_TEXT[] = "Challenge your friends";

namespace MaxEndurance {
inline constexpr char Header[] = "ALMOST OUT OF LIVES ";
inline constexpr int Amount = 2;
// Not constexpr, because Amount is formatted into it; changing Amount changes the text as well.
extern const std::string Message;
}  // namespace MaxEndurance

namespace OutOfLives {
inline constexpr char Header[] = "OUT OF LIVES";
inline constexpr int Amount = 1;
extern const std::string Message;
}  // namespace OutOfLives

namespace Tutorial {
inline constexpr char WelcomeToPelmarRidge[] = "Welcome to Pelmar Ridge!";
inline constexpr char HoldYourPhoneWithBothHands[] = "Hold your phone with both hands";
inline constexpr char SeeIfYouCanMakeIt[] = "See if you can make it all the way down the mountain!";
inline constexpr char LookOutForTreesAndRocks[] = "Look out for trees and rocks";
inline constexpr char YouveEarnedNewRide[] = "Cool! You've earned new ride.\nLet's check it out!";
inline constexpr char GoToTheMountain[] = "Go to the mountain";
inline constexpr char ReadyForMountains[] = "You are ready for the mountain!";
// The apostrophe is the curly one, outside ASCII, so the file's encoding has to be kept when it is
// edited.
inline constexpr char UpgradeZider[] = "Wow! You’ve got enough coins and cards to upgrade Zider!";
inline constexpr char Stage1PrefsKey[] = "OnboardStage1";
inline constexpr char Stage2PrefsKey[] = "OnboardStage2";
inline constexpr char Stage3PrefsKey[] = "OnboardStage3";
inline constexpr char Stage4PrefsKey[] = "OnboardStage4";
// Another name for the last stage's key, so finishing stage 4 and finishing the tutorial are one
// record. A fifth stage would have to move it.
inline constexpr const auto& CompletedPrefsKey = Stage4PrefsKey;
}  // namespace Tutorial

namespace PushNotifications {
inline constexpr char AskAfterSessionsKey[] = "askForPushOptInAgainInNumberOfSessions";
inline constexpr char LastAskTime[] = "lastAskTime";
inline constexpr int AskAfterSessions = 3;
inline constexpr int AskAfterTime = 86400;
}  // namespace PushNotifications

namespace SessionStats {
inline constexpr char SessionDuration[] = "SessionStats.SessionDuration";
namespace Tutorial {
// Inside SessionStats the bare name Tutorial means this namespace, and hides the one above with
// the tutorial's texts and stage keys.
inline constexpr char SessionNum[] = "SessionStats.Tutorial.SessionNum";
inline constexpr char NumSessionsToComplete[] = "SessionStats.Tutorial.NumSessionsToComplete";
inline constexpr char TutorialSessionDuration[] = "SessionStats.Tutorial.TutorialSessionDuration";
inline constexpr char TotalDurationToComplete[] = "SessionStats.Tutorial.TotalDurationToComplete";
inline constexpr char TotalRunsToComplete[] = "SessionStats.Tutorial.TotalRunsToComplete";
inline constexpr char NumRunsToComplete1stLevel[] = "SessionStats.Tutorial.NumRunsToComplete1stLevel";
inline constexpr char NumRunsToComplete2ndLevel[] = "SessionStats.Tutorial.NumRunsToComplete2ndLevel";
inline constexpr char Level1Data[] = "SessionStats.Tutorial.Level1Data";
inline constexpr char Level2Data[] = "SessionStats.Tutorial.Level2Data";
inline constexpr char CompletedDuringLastSession[] = "SessionStats.Tutorial.TutorialCompletedDuringLastSession";
namespace Run {
// These are nested in Tutorial, yet their text leaves it out:
// SessionStats::Tutorial::Run::RunDuration stands for "SessionStats.Run.RunDuration".
inline constexpr char TimeBeforeRunStart[] = "SessionStats.Run.TimeBeforeRunStart";
inline constexpr char ClicksBeforeRunStart[] = "SessionStats.Run.ClicksBeforeRunStart";
inline constexpr char RunClicksToStarOrCrash[] = "SessionStats.Run.RunClicksToStarOrCrash";
inline constexpr char RunDurationToStarOrCrash[] = "SessionStats.Run.RunDurationToStarOrCrash";
inline constexpr char RunDuration[] = "SessionStats.Run.RunDuration";
}  // namespace Run
}  // namespace Tutorial
}  // namespace SessionStats

namespace SocialButtonEvents {
namespace Ravko {
inline constexpr char Facebook[] = "ravko_fb";
inline constexpr char Instagram[] = "ravko_ig";
inline constexpr char Spotify[] = "ravko_spotify";
inline constexpr char Itunes[] = "ravko_itunes";
}  // namespace Ravko
namespace Yoln {
inline constexpr char Facebook[] = "yoln_fb";
inline constexpr char Instagram[] = "yoln_ig";
inline constexpr char Web[] = "yoln_web";
}  // namespace Yoln
}  // namespace SocialButtonEvents

inline constexpr char SHOP_ICONS_SHORTCODE[] = "SHOP_PORTRAITS_DLC";
inline constexpr char LEVEL_SELECTOR_DLC[] = "LEVEL_SELECTOR_DLC";
namespace StagesBundles {
inline constexpr char Gear[] = "GEAR_DESCRIPTOR_2nd3rd_DLC";
inline constexpr char Characters[] = "Characters_DESCRIPTOR_2nd3rd_DLC";
inline constexpr char Accessories[] = "ACCESSORIES_DESCRIPTOR_2nd3rd_DLC";
}  // namespace StagesBundles

inline constexpr char CharacterSlot[] = "CHARACTER_SLOT";
inline constexpr char GearSlot[] = "GEAR_SLOT";
inline constexpr char HatSlot[] = "HAT_SLOT";
inline constexpr char BackpackSlot[] = "BACKPACK_SLOT";
inline constexpr char GlassesSlot[] = "GLASSES_SLOT";
inline constexpr char GlovesSlot[] = "GLOVES_SLOT";
inline constexpr char EMPTY[] = "EMPTY";
inline constexpr char CoinsReward[] = "COINS_WON";
inline constexpr char GemsReward[] = "GEMS_WON";
// The tag's text doesn't mention ice, so look for "losebalance" when tracing what carries it.
inline constexpr char IceZoneTag[] = "losebalance";

inline constexpr char HomeScreenMusic[] = "HomeScreen";
inline constexpr char OnSnowClip[] = "OnSnow";
inline constexpr char OnIceClip[] = "OnIce";
inline constexpr char FinishReachedClip[] = "FinishLine";
inline constexpr char CheckpointReachedClip[] = "CheckpointReached";
inline constexpr char CheckpointMissedClip[] = "CheckpointMissed";
inline constexpr char BossLifeClip[] = "MONSTER_LIFE_LOSS";
inline constexpr char Star1Clip[] = "Star1";
inline constexpr char Star2Clip[] = "Star2";
inline constexpr char Star3Clip[] = "Star3";
inline constexpr char ItemLevelUpClip[] = "ItemLevelUp";
inline constexpr char ItemStageUnlockedClip[] = "StageUnlocked";
inline constexpr char PlayerLevelUpClip[] = "PlayerLevelUp";
inline constexpr char ExpGainedClip[] = "ExpGained";
inline constexpr char ShopGemsClip[] = "ShopGems";
inline constexpr char ShopCoinsClip[] = "ShopCoins";
inline constexpr char EndRewardStepClip[] = "EndRewardStep";
inline constexpr char LevelUnlockedClip[] = "LevelUnlocked";

/// A link or an id that whoever runs the game supplies (docs/settings.md).
struct Setting {
  /// Empty unless set.
  std::string Get() const;
  // Only a view: the settings below point at literals, which last as long as the program. A name
  // built at run time would have to outlive its Setting.
  std::string_view name;
};
// Only the name is fixed here. The value is looked up at each Get, so a Setting can be a constant
// although its value is known only at run time.
inline constexpr Setting APPSTORE_LINK_ANDROID{"APPSTORE_LINK_ANDROID"};
inline constexpr Setting APP_TNC{"APP_TNC"};
inline constexpr Setting PRESENTS_INFO_LINK{"PRESENTS_INFO_LINK"};
inline constexpr Setting SOCIAL_RAVKO_FB{"SOCIAL_RAVKO_FB"};
inline constexpr Setting SOCIAL_RAVKO_IG{"SOCIAL_RAVKO_IG"};
inline constexpr Setting SOCIAL_RAVKO_SPOTIFY{"SOCIAL_RAVKO_SPOTIFY"};
inline constexpr Setting SOCIAL_RAVKO_ITUNES{"SOCIAL_RAVKO_ITUNES"};
inline constexpr Setting SOCIAL_RAVKO_VIDEO{"SOCIAL_RAVKO_VIDEO"};
inline constexpr Setting SOCIAL_YOLNGAMES_FB{"SOCIAL_YOLNGAMES_FB"};
inline constexpr Setting SOCIAL_YOLNGAMES_IG{"SOCIAL_YOLNGAMES_IG"};
// The lookup uses this spelling exactly, so the setting has to be supplied as
// SOCILA_YOLNWORKS_WEB.
inline constexpr Setting SOCILA_YOLNWORKS_WEB{"SOCILA_YOLNWORKS_WEB"};
inline constexpr Setting SOCIAL_YOLNWORKS_EMAIL{"SOCIAL_YOLNWORKS_EMAIL"};
inline constexpr Setting PROFILE_PICTURE_HOST{"PROFILE_PICTURE_HOST"};
inline constexpr Setting REWARDED_ADD_UNIT_ID{"REWARDED_ADD_UNIT_ID"};
inline constexpr Setting ADMOB_APP_ID{"ADMOB_APP_ID"};
inline constexpr Setting NEWS_TEXT{"NEWS_TEXT"};

// The number of a name is its row in ColourValues: Pink is 3, the fourth colour, 225, 93, 154. Add
// or move a name only together with its row.
enum class ColorNames {
  Owned,
  Blue,
  Purchasable,
  Pink,
  Sale,
  Yellow,
  Selected,
  Green,
  SelectedShopColorize,
  SelectedShopText,
  RegularShopText
};
// Owned and Blue, Sale and Yellow, and Selected and Green are equal pairs, but each name has its
// own row, so one can change without the other.
inline constexpr Color ColourValues[] = {
    Color::Bytes(62, 215, 255),  Color::Bytes(62, 215, 255),  Color::Bytes(140, 213, 255), Color::Bytes(225, 93, 154),
    Color::Bytes(225, 168, 38),  Color::Bytes(225, 168, 38),  Color::Bytes(157, 254, 161), Color::Bytes(157, 254, 161),
    Color::Bytes(127, 231, 154), Color::Bytes(100, 203, 126), Color::Bytes(61, 144, 188)};
// Takes only the enumerators: the number is used as an index as it is, without the clamp of
// ShopItemRarityColors.
constexpr Color GetColorValue(ColorNames name) { return ColourValues[static_cast<int>(name)]; }
inline constexpr Color ShopItemBracketColor = Color::White();
inline constexpr Color ShopSelectedItemBracketColor = Color::Bytes(146, 234, 255);

struct ItemRarityColors {
  Color Ring;
  Color Background;
};
/// A rarity outside the table is clamped.
ItemRarityColors ShopItemRarityColors(ItemRarity rarity);

/// The ranges against which an item's stat bars are drawn.
struct ItemBarBounds {
  // The function BarBounds fills these by position, so Speed, Turn and Boost must keep their
  // order: for Characters they get 3 to 5, 1 to 2 and 0.8 to 1.5.
  struct BarBounds {
    float Min = 0;
    float Max = 0.1f;
  } Speed, Turn, Boost;
};
// Given no values, so all three bars run from 0 to 0.1 by the defaults above. BarBounds returns it
// for any category but Characters and Gear.
inline const ItemBarBounds FallbackBarBounds;
ItemBarBounds BarBounds(ShopItemCategory category);

/// How a segment's side edges join its neighbours.
enum class SegmentSidesConnection { Auto, Low, LowToHigh, HighToLow, High };

// Gives "#" and two hex digits each for red, green, blue and alpha.
std::string colorToHex(Color color);
/// The last part of a path or address, without its query.
std::string GetJustFileName(std::string_view address);
/// A bundle's version: what follows the last "_" of its file name.
std::string GetFileHashString(std::string_view address);
inline std::string GetDeviceOS() { return DEVICEOS; }
// Plain digits below 1000, a figure in thousands with "K" below 1000000, and "@_@" from there on.
std::string FormatCurrency(int amount);
// Ranks up to 998 are exact; from 999 on they read "#999+".
std::string GetLeaderboardRankTextFormatted(int rank);
/// `timeused` and time objectives are in milliseconds.
std::string GetLeaderboardScoreTextFormatted(LevelType levelType, int mainObj, int timeused, int score);
// The level type decides what mainObj is: a count for CollectItems and Checkpoints, a time for
// Timetrial and Boss, metres for Endless and Distance, and otherwise a score. secondaryObj is a
// time limit that only the two counting types read, and 0 or less leaves it out of the text.
std::string GetStarsAchievmentFormatted(LevelType levelType, int mainObj, int secondaryObj);
std::string GetStarsAchievmentFormatted(std::string_view score);
std::string GetAchievementFormatted(std::string_view title, std::string_view description);
inline GameObject* FindDeepChild(const GameObject& parent, std::string_view name) { return parent.FindDeep(name); }
// NOLINTEND(readability-identifier-naming)

}  // namespace Pelmar::Constants
