#pragma once

#include <stdexcept>

#include "engine/rx/Rx.h"
#include "engine/rx/Subject.h"
#include "game/framework/Logger.h"
#include "game/state/records/ServerAccount.h"
#include "services/backend/BackendClient.h"

/// The backend's requests as streams.
namespace Pelmar::Core {

using Services::LogEventRequest;
using Services::LogEventResponse;

/// The running game's client.
Services::BackendClient& BackendClient();

/// A reply with errors. Its text holds the errors alone: the rest of a reply may be private.
class BackendResponseErrorException : public std::runtime_error {
 public:
  explicit BackendResponseErrorException(Services::BackendResponse response);
  /// Absent for any other error.
  static std::optional<BackendResponseErrorException> From(const Error& error);

  const Json& Errors() const { return Response.Errors(); }

  Services::BackendResponse Response;
  Core::ServerError ServerError;
};

/// What to tell the player: the backend's own words, or else the error's. Show it literally.
std::string ReasonOf(const Error& error);
/// No answer came: the network is down, or the reply was too late. Unlike a refusal, it may go through next time.
bool IsUnanswered(const Error& error);

inline namespace BackendRequestRxExtensions {

/// The first subscription sends the request. All share its one reply; one that comes after it gets only the end.
template <class Request>
Stream<typename Request::Response> AsObservable(Request request) {
  using Response = typename Request::Response;
  Subject<Response> reply;
  const auto unsent = std::make_shared<std::optional<Request>>(std::move(request));
  return Rx::Defer([reply, unsent]() -> Stream<Response> {
    if (const std::optional<Request> first = std::exchange(*unsent, std::nullopt)) {
      BackendClient().Send(*first, [reply](const Response& response) {
        if (!response.HasErrors()) return reply.Resolve(response);
        reply.OnError(std::make_exception_ptr(BackendResponseErrorException(response)));
      });
    }
    return reply;
  });
}

/// The reply's script data as a record.
template <class Record, class Request>
Stream<Record> AsRecord(Request request) {
  return AsObservable(std::move(request)).Select([](const Services::BackendResponse& response) {
    return FromJson<Record>(response.ScriptData());
  });
}

std::optional<std::map<std::string, Json>> ToDictinary(const Services::BackendResponse& response);

}  // namespace BackendRequestRxExtensions

inline namespace LogEventRequestExtensions {
LogEventRequest SetBuildVersionAndDevice(LogEventRequest request);
}  // namespace LogEventRequestExtensions

/// The same two, as a request's script data.
Json BuildVersionAndDevice();

inline namespace BackendDataExtensions {
template <class T>
std::vector<T> FromJsonArray(const Json& list) {
  return FromJson<std::vector<T>>(list);
}
}  // namespace BackendDataExtensions

inline namespace ExceptionExtensions {
void TryLogAsBackendResponseError(const Error& exception, const LogContext& context);
}  // namespace ExceptionExtensions

}  // namespace Pelmar::Core
