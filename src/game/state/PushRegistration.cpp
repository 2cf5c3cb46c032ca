/*
 * Keeps the device's push registration in step with the push service, the backend and the stored
 * preferences. Signing up runs as a chain: the service's dependencies are checked, a token is
 * requested, the backend turns it into a registration id, and only then is the id stored and
 * listening begun. Signing off asks the backend first and drops the local record once it agrees.
 * Both end in Report, which passes the outcome to the settings screen and the prompt. At a start,
 * a stored id means listening again, and its absence means deciding whether to ask the player.
 */
#include "game/state/PushRegistration.h"

#include <climits>

#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "game/framework/utils/Extensions.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/menu/settings/SettingsManager.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "services/push/PushService.h"

namespace Pelmar::Core {
namespace {

constexpr char kRegistrationKey[] = "devicePushRegistrationID";

Preferences& Stored() { return World::Get<Preferences>(); }

}  // namespace

PushRegistration::PushRegistration() : pushRegistrationID(Stored().GetString(kRegistrationKey)) {}

void PushRegistration::DecideAtStart() {
  if (!pushRegistrationID.empty()) {
    ServiceAvailable().Subscribe(pending, [this](bool available) {
      available ? Listen() : logger.LogError("The push service's dependencies are unavailable");
    });
    return;
  }
  // After a session that completed the tutorial the question is due at once, and the short circuit
  // leaves the countdown untouched for that start.
  auto& statistics = SessionStatisticsV2::Instance().PersistentStorage();
  pushPopupManager->showPushOptIn =
      statistics.GetBool(Constants::SessionStats::Tutorial::CompletedDuringLastSession) || CountDownToQuestion();
}

/// Returns whether the question is due. It never is before the prompt has been closed once.
bool PushRegistration::CountDownToQuestion() {
  using namespace Constants::PushNotifications;
  // Each start that doesn't ask takes one off the stored count: 3 is stored as 2. The lower bound
  // keeps the subtraction from overflowing, as the count goes on below zero while the time
  // condition is unmet.
  const int startsLeft = std::max(Stored().GetInt(AskAfterSessionsKey, AskAfterSessions), INT_MIN + 1) - 1;
  // Without a stored time INT_MAX stands in, which makes the difference negative. The subtraction
  // is done in 64 bits so that it can't overflow.
  const std::int64_t sinceAsked = std::int64_t{GetUnixTimestamp(Time::Wall())} - Stored().GetInt(LastAskTime, INT_MAX);
  // Returns without saving, so the question stays due at later starts until something resets the
  // stored values.
  if (startsLeft <= 0 && sinceAsked >= AskAfterTime) return true;
  Stored().SetInt(AskAfterSessionsKey, startsLeft);
  Stored().Save();
  return false;
}

Stream<bool> PushRegistration::ServiceAvailable() const {
  const auto repair = [push = service](bool available) {
    if (available) return Rx::Return(true);
    return push->FixDependencies().SelectMany([push] { return push->CheckDependencies(); });
  };
  // The time limit covers the check, the repair and the second check together. Errors and timeouts
  // become false, which is why subscribers pass no error handler.
  return service->CheckDependencies().SelectMany(repair).Timeout(kPatience).Catch(
      [](const Error&) { return Rx::Return(false); });
}

void PushRegistration::OptIn() {
  ServiceAvailable().Subscribe(pending, [this](bool available) {
    if (!available) {
      // Clears only the copy in memory; the stored id stays, and OptOut reads it back.
      pushRegistrationID.clear();
      logger.LogFormat("The push service is not ready; token held: {}", !lastToken.empty());
      return Report(false, "opt in failed", "error!");
    }
    handlers.Clear();
    service->RequestToken().Timeout(kPatience).Subscribe(
        pending, [this](const std::string& token) { Register(token); },
        [this](const Error&) { Report(false, "opt in failed", "error!"); });
  });
}

void PushRegistration::Register(const std::string& token) {
  logger.Log("GOT TOKEN ID");
  OnTokenReceived(token);
  const auto onRegistered = [this](const Services::PushRegistrationResponse& reply) {
    pushRegistrationID = reply.RegistrationId();
    // Replaces the handlers that OptIn cleared before it asked for the token.
    Listen();
    // The constructor reads this key at the next start, which then listens instead of asking.
    Stored().SetString(kRegistrationKey, pushRegistrationID);
    Stored().Save();
    Report(true, "opt in success", "success!");
    service->SetTokenRegistrationOnInit(true);
  };
  AsObservable(
      Services::PushRegistrationRequest{"FCM", token, Json::Object{{"DEVICEOS_ATTR", Constants::GetDeviceOS()}}})
      .Subscribe(pending, onRegistered, [this](const Error&) { Report(false, "opt in failed", "error!"); });
}

void PushRegistration::OptOut() {
  if (pushRegistrationID.empty()) pushRegistrationID = Stored().GetString(kRegistrationKey);
  if (pushRegistrationID.empty()) return Report(true, "error", "error");
  AsObservable(LogEventRequest("PUSH_NOTIFICATIONS_OPT_OUT_EVT")
                   .SetEventAttribute("REGID_ATTR", pushRegistrationID)
                   .SetEventAttribute("DEVICEOS_ATTR", Constants::GetDeviceOS()))
      .Subscribe(pending, [this] { OnOptedOut(); }, [this](const Error&) { Report(true, "error!", "error!"); });
}

void PushRegistration::OnOptedOut() {
  service->SetTokenRegistrationOnInit(false);
  Stored().DeleteKey(kRegistrationKey);
  Stored().Save();
  pushRegistrationID.clear();
  handlers.Clear();
  logger.Log("deleting token async");
  // The sign-off is already complete for the backend and the preferences, so a failure here is
  // only logged and Report doesn't wait for it.
  service->DeleteIdentity().WhenCompleted(
      pending, [] {}, [this](const Error&) { logger.Log("error deleting instance id"); });
  Report(false, "opt out success", "success!");
}

void PushRegistration::Listen() {
  logger.Log("subscribing to push notifications");
  // Clearing first keeps a repeated call from handling each message twice.
  handlers.Clear();
  service->TokenReceived().Subscribe(handlers, [this](const std::string& token) { OnTokenReceived(token); });
  service->MessageReceived().Subscribe(handlers, [this](const Services::PushMessage& message) {
    logger.Log("Received a new message from: " + message.sender);
  });
}

void PushRegistration::Report(bool registered, const std::string& forSettings, const std::string& forPrompt) const {
  // The settings screen may not exist, but the prompt is used unchecked, so pushPopupManager must
  // be set before anything can report.
  if (const auto settings = SettingsManager::Instance()) settings->PushNotificationResponse(registered, forSettings);
  pushPopupManager->setMsgText(forPrompt);
  pushPopupManager->enableButtons();
}

}  // namespace Pelmar::Core
