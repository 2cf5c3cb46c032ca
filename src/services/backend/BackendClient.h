#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "services/backend/BackendRequests.h"

namespace Pelmar::Services {

class BackendTransport;
class DurableQueue;

/// The game's side of the backend. For one thread only; every callback runs inside a later Update().
///
/// Requests reach the backend one after another, in the order sent, and are repeated until answered. A durable one is
/// on disk first and outlives resets and restarts. Any other ends, in a reply or an error, within ten seconds.
class BackendClient {
 public:
  using Clock = std::function<double()>;  ///< real seconds that never run backwards
  using Log = std::function<void(const std::string&)>;
  using ListenerId = int;

  /// `folder` keeps the device's secret and the durable requests. Throws Files::Error when it cannot be written.
  BackendClient(const std::filesystem::path& folder, std::unique_ptr<BackendTransport> carrier, Clock steadyClock,
                Log errorLog);
  ~BackendClient();

  /// Begins looking for the backend, and delivering the durable requests left from before.
  void Start();
  /// Once a frame, before input is handled. If a callback throws, the exception passes through and the next call
  /// carries on.
  void Update();
  /// Drops the session, the listeners and every callback still waiting. Durable requests are still delivered.
  void Reset();

  bool IsAvailable() const { return available.value_or(false); }
  bool IsAuthenticated() const { return authenticated; }
  /// The listener hears whether the backend is available as soon as that is known, and then each change.
  ListenerId AddAvailabilityListener(std::function<void(bool)> listener);
  void RemoveAvailabilityListener(ListenerId id);

  /// `onResponse` runs once, with the reply or an error. False when a durable request could not be written to disk, and
  /// so would not outlive this process.
  template <class Request>
  bool Send(const Request& request, std::function<void(const typename Request::Response&)> onResponse = {}) {
    bool durable = false;
    if constexpr (requires { request.durable; }) durable = request.durable;
    return Enqueue(Request::kType, ToJson(request), durable, [callback = std::move(onResponse)](Json reply) {
      if (callback) callback(typename Request::Response(std::move(reply)));
    });
  }

  /// Whether every request has ended.
  bool IsIdle() const { return pending.empty(); }

 private:
  friend class BackendConsole;

  struct Pending {
    Protocol::Envelope request;
    bool durable = false;
    std::function<void(Json)> onReply;
    double deadline = 0;
    std::optional<double> sentAt;
    std::optional<Json> reply;
  };
  struct Listener {
    std::function<void(bool)> notify;
    std::optional<bool> told;
  };

  Protocol::Envelope Make(std::string_view type, Json data) const;
  bool Enqueue(std::string_view type, Json data, bool durable, std::function<void(Json)> onReply);
  Pending* NextUnanswered();
  void Transmit();
  bool TakeReplies();
  void Finish(Pending& request, Json reply);
  void LookForBackend();
  void ExpireRequests();
  void RunCallbacks();
  void TellListeners();

  std::unique_ptr<BackendTransport> transport;
  std::unique_ptr<DurableQueue> durableQueue;
  Clock clock;
  Log log;
  std::string secret;
  std::deque<Pending> pending;
  std::map<ListenerId, Listener> listeners;
  ListenerId lastListener = 0;
  std::optional<bool> available;
  std::optional<double> pingedAt;
  std::string lastFailure;  ///< logged once, however often a request is repeated
  bool started = false;
  bool authenticated = false;
};

}  // namespace Pelmar::Services
