/*
 * Turns failed backend replies into exceptions that can travel as an Error, and reads them back
 * for the player and the log. From is the shared step: ReasonOf, IsUnanswered and
 * TryLogAsBackendResponseError use it to tell a backend reply from other errors, and each has its
 * own fallback for those. The rest reaches the client, unpacks script data and adds the build and
 * device to requests.
 */
#include "game/framework/BackendRequests.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/framework/Constants.h"
#include "protocol/Envelope.h"
#include "services/backend/BackendConnection.h"

namespace Pelmar::Core {

Services::BackendClient& BackendClient() { return World::Get<Services::BackendConnection>().Client(); }

// The order matters: the text is made before response is moved from, and ServerError is parsed
// through Errors(), which reads Response. Response therefore has to stay declared before
// ServerError.
BackendResponseErrorException::BackendResponseErrorException(Services::BackendResponse response)
    : std::runtime_error("[BackendResponseErrorException " + response.Errors().Dump() + "]"),
      Response(std::move(response)),
      ServerError(FromJson<Core::ServerError>(Errors())) {}

std::optional<BackendResponseErrorException> BackendResponseErrorException::From(const Error& error) {
  try {
    // The type of the error inside shows only when it is thrown again, so it must not be null.
    std::rethrow_exception(error);
  } catch (const BackendResponseErrorException& backendError) {
    return backendError;
  } catch (...) {
    return std::nullopt;
  }
}

namespace {

bool IsAssetError(const Error& error) {
  try {
    std::rethrow_exception(error);
  } catch (const AssetError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string ReasonOf(const Error& error) {
  // Its own text is an address or a file name, which is for the log.
  if (IsAssetError(error)) return "Part of the game couldn't be loaded.";
  const auto backendError = BackendResponseErrorException::From(error);
  // A backend reply with no words of its own falls back to ErrorText, like any other error.
  return backendError && !backendError->ServerError.error.empty() ? backendError->ServerError.error : ErrorText(error);
}

bool IsUnanswered(const Error& error) {
  const auto backendError = BackendResponseErrorException::From(error);
  return backendError && backendError->Errors()["code"].AsString() == Protocol::ErrorCode::kUnavailable;
}

std::optional<std::map<std::string, Json>> BackendRequestRxExtensions::ToDictinary(
    const Services::BackendResponse& response) {
  // Script data that is no object gives nothing at all, while an empty object gives an empty map.
  if (!response.ScriptData().IsObject()) return std::nullopt;
  const Json::Object& members = response.ScriptData().Members();
  return std::map<std::string, Json>(members.begin(), members.end());
}

LogEventRequest LogEventRequestExtensions::SetBuildVersionAndDevice(LogEventRequest request) {
  return request.SetEventAttribute("BUILD_VERSION_ATTR", Constants::GAME_BUILD_VERSION)
      .SetEventAttribute("DEVICEOS_ATTR", Constants::DEVICEOS);
}

// The event name stays empty because only the attributes are taken and nothing is sent.
Json BuildVersionAndDevice() { return SetBuildVersionAndDevice(LogEventRequest("")).attributes; }

void ExceptionExtensions::TryLogAsBackendResponseError(const Error& exception, const LogContext& context) {
  const auto backendError = BackendResponseErrorException::From(exception);
  Logger::LogError(context, backendError ? backendError->Errors().Dump() : ErrorText(exception));
}

}  // namespace Pelmar::Core
