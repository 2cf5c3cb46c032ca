/*
 * Decides whether to ask for an update, and in which form. Initialize takes the backend's builds,
 * texts and interval, and TogglePleaseUpdatePopup compares the builds with the running one.
 * Closing the prompt stores the moment, which keeps the optional form away until the interval is
 * over; the forced form ignores that moment and has no close button.
 */
#include "game/menu/prompts/UpdateAppPopup.h"

#include <charconv>

#include "game/framework/ui/CanvasGroupFader.h"
#include "game/state/StateHolder.h"

namespace Pelmar::Core {
namespace {

constexpr char kShownKey[] = "UPDATE_APP_CTA_SHOWN";

// A stored moment counts tenths of microseconds since the year 1; its two top bits mark the kind of time.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksBefore1970 = 62'135'596'800 * kTicksPerSecond;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t kLocalMark = INT64_MIN;

std::int64_t TicksNow() { return kTicksBefore1970 + static_cast<std::int64_t>(Time::Wall() * kTicksPerSecond); }

std::string Either(const std::string& wanted, const char* fallback) { return wanted.empty() ? fallback : wanted; }

}  // namespace

void UpdateAppPopup::RememberShown() {
  auto& preferences = World::Get<Preferences>();
  // The mark sets the sign bit, so the stored number is negative; WasShownLately masks the mark
  // away before it subtracts.
  preferences.SetString(kShownKey, std::to_string(TicksNow() | kLocalMark));
  preferences.Save();
}

void UpdateAppPopup::Awake() {
  closeButton->Clicked().Subscribe(UntilDestroyed(), [this] { UpdatePopupClose(); });
  updateButton->Clicked().Subscribe(UntilDestroyed(), [] { StateHolder::Instance()->OpenAppStore(); });
}

void UpdateAppPopup::Initialize(const ServerUpdateRelatedData& data) {
  // Without a latest build the earlier values stay. At the start these are zeros, with which no
  // positive build counts as outdated.
  if (data.GAME_BUILD_VERSION <= 0) return;
  latestAppBuildVersion = data.GAME_BUILD_VERSION;
  BackendVersion.Set(data.BACKEND_VERSION);
  if (data.MIN_VALID_GAME_BUILD_VERSION > 0) {
    minimumValidAppBuildVersion = data.MIN_VALID_GAME_BUILD_VERSION;
    forceUpdatePopupText = Either(data.FORCE_UPDATE_POPUP_MESSAGE, Constants::FORCE_UPDATE_TEXT);
  }
  updatePopupOverrideText = Either(data.UPDATE_POPUP_MESSAGE, Constants::PLEASE_UPDATE_TEXT);
  updatePopupShowInterval =
      data.UPDATE_POPUP_INTERVAL > 0 ? data.UPDATE_POPUP_INTERVAL : Constants::PLEASE_UPDATE_INTERVAL;
}

bool UpdateAppPopup::TogglePleaseUpdatePopup() {
  const bool outdated = Constants::GAME_BUILD_VERSION < latestAppBuildVersion;
  const bool forced = Constants::GAME_BUILD_VERSION < minimumValidAppBuildVersion;
  // Build 40 with a latest of 42 is outdated. A minimum of 41 forces the prompt; with a minimum of
  // 39 it shows only if the interval has passed.
  ShowUpdateAppPopup = outdated && (forced || !WasShownLately());
  if (!ShowUpdateAppPopup) {
    Hide();
    return false;
  }
  popupText->text = forced ? forceUpdatePopupText : updatePopupOverrideText;
  closeButton->Object().SetActive(!forced);
  Display();
  return true;
}

bool UpdateAppPopup::WasShownLately() const {
  const std::string text = World::Get<Preferences>().GetString(kShownKey);
  const char* const end = text.data() + text.size();
  std::int64_t moment = 0;
  // Text that isn't a number from end to end counts as never shown, so the prompt is due.
  if (const auto read = std::from_chars(text.data(), end, moment); read.ec != std::errc() || read.ptr != end)
    return false;
  // An interval of 3600 seconds is 36,000,000,000 ticks. A clock that was set back makes the
  // difference negative, which still counts as lately.
  return TicksNow() - (moment & kTicksMask) < updatePopupShowInterval * kTicksPerSecond;
}

void UpdateAppPopup::UpdatePopupClose() {
  Hide();
  RememberShown();
  ShowUpdateAppPopup = false;
}

void UpdateAppPopup::Display() { FadeIn(*this); }

void UpdateAppPopup::Hide() { FadeOut(*this); }

}  // namespace Pelmar::Core
