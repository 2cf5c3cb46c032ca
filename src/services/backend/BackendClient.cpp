/*
 * Carries requests to the backend one at a time. Only the first unanswered entry of pending is
 * sent, again and again, until a reply with its id arrives or, if it isn't durable, its deadline
 * passes. The reply or error is first stored in the entry; RunCallbacks then removes the entry and
 * calls back. Update drives all of this, and nothing is sent before Start, which Enqueue calls
 * too.
 */
#include "services/backend/BackendClient.h"

#include <algorithm>

#include "base/Files.h"
#include "protocol/Crypto.h"
#include "services/backend/BackendTransport.h"
#include "services/backend/DurableQueue.h"

namespace Pelmar::Services {
namespace {

namespace ErrorCode = Protocol::ErrorCode;

constexpr double kRepeatSeconds = 0.5;
constexpr double kTimeoutSeconds = 9.5;

std::string LoadSecret(const std::filesystem::path& file, const BackendClient::Log& log) {
  if (std::filesystem::exists(file)) {
    std::string secret = Files::Read(file);
    if (Protocol::IsHex(secret, Protocol::kSecretBytes)) return secret;
    log("The device's secret was unreadable and is now " + Files::SetAside(file).string());
  }
  std::string secret = Protocol::RandomHex(Protocol::kSecretBytes);
  Files::Save(file, secret, Files::Access::OwnerOnly);
  return secret;
}

bool HasCode(const Json& reply, std::string_view code) { return reply["error"]["code"].AsString() == code; }

}  // namespace

// Members are initialised in the order the class declares them: the queue gets errorLog before it
// is moved into log, and LoadSecret needs log to be ready.
BackendClient::BackendClient(const std::filesystem::path& folder, std::unique_ptr<BackendTransport> carrier,
                             Clock steadyClock, Log errorLog)
    : transport(std::move(carrier)),
      durableQueue(std::make_unique<DurableQueue>(folder / "queue", errorLog)),
      clock(std::move(steadyClock)),
      log(std::move(errorLog)),
      secret(LoadSecret(folder / "secret", log)) {
  for (Protocol::Envelope& request : durableQueue->Load()) {
    // Entries from disk have no callback, and their deadline stays 0, which ExpireRequests never
    // looks at for durable ones.
    request.secret = secret;
    pending.push_back({.request = std::move(request), .durable = true});
  }
}

BackendClient::~BackendClient() = default;

void BackendClient::Start() {
  started = true;
  Transmit();
}

// Each answer makes way for the next request, so several can be completed in one call if the
// transport is quick. Expiry comes after the replies, so an answer already received wins over a
// deadline that has just passed.
void BackendClient::Update() {
  while (TakeReplies()) Transmit();
  ExpireRequests();
  Transmit();
  TellListeners();
  RunCallbacks();
}

void BackendClient::Reset() {
  // A late reply to a request dropped here matches no id in TakeReplies, so it can't finish
  // another one.
  authenticated = false;
  listeners.clear();
  std::erase_if(pending, [](const Pending& request) { return !request.durable; });
  for (Pending& request : pending) request.onReply = nullptr;
}

BackendClient::ListenerId BackendClient::AddAvailabilityListener(std::function<void(bool)> listener) {
  listeners[++lastListener] = {std::move(listener)};
  return lastListener;
}

void BackendClient::RemoveAvailabilityListener(ListenerId id) { listeners.erase(id); }

Protocol::Envelope BackendClient::Make(std::string_view type, Json data) const {
  Protocol::Envelope request{Protocol::RandomHex(Protocol::kIdBytes), std::string(type), secret, std::move(data)};
  Protocol::Sign(request);
  return request;
}

bool BackendClient::Enqueue(std::string_view type, Json data, bool durable, std::function<void(Json)> onReply) {
  Pending added{Make(type, std::move(data)), durable, std::move(onReply), clock() + kTimeoutSeconds};
  bool kept = true;
  // The error is stored at once, so the request is neither written to disk nor sent, and
  // RunCallbacks delivers it like any reply. The result stays true.
  if (ToJson(added.request).Dump().size() > Protocol::kMaxRequestBytes) {
    added.reply = Protocol::ErrorReply(ErrorCode::kBadRequest, "The request is too large");
  } else if (durable) {
    kept = durableQueue->Add(added.request);
  }
  pending.push_back(std::move(added));
  Start();
  return kept;
}

BackendClient::Pending* BackendClient::NextUnanswered() {
  const auto next = std::find_if(pending.begin(), pending.end(), [](const Pending& entry) { return !entry.reply; });
  return next == pending.end() ? nullptr : &*next;
}

void BackendClient::Transmit() {
  if (!started) return;
  Pending* next = NextUnanswered();
  if (!next) return LookForBackend();
  // A request sent at 10.0 goes out again from 10.5, with the same id, so an answer to either
  // sending will do.
  if (next->sentAt && clock() < *next->sentAt + kRepeatSeconds) return;
  next->sentAt = clock();
  transport->Send(next->request.id, ToJson(next->request).Dump());
}

void BackendClient::LookForBackend() {
  // Reached only when no request waits, as a request's own replies show whether the backend is
  // there. A ping's reply just updates available.
  if (IsAvailable() || (pingedAt && clock() < *pingedAt + kRepeatSeconds)) return;
  pingedAt = clock();
  transport->Send("ping", ToJson(Make(Protocol::Type::kPing, Json::Object{})).Dump());
}

bool BackendClient::TakeReplies() {
  bool answered = false;
  for (const BackendTransport::Delivery& delivery : transport->Receive()) {
    std::optional<Json> reply = delivery.reply ? Json::TryParse(*delivery.reply) : std::nullopt;
    available = reply && reply->IsObject();
    if (!*available) continue;
    // This error leaves the request unanswered, so Transmit keeps repeating it. It still counts as
    // a sign of the backend, since available is already true here.
    if (HasCode(*reply, ErrorCode::kUnavailable)) {
      const std::string failure = (*reply)["error"]["error"].AsString().value_or("");
      if (std::exchange(lastFailure, failure) != failure) log(failure);
    } else if (Pending* next = NextUnanswered(); next && next->request.id == delivery.id) {
      Finish(*next, *std::move(reply));
      answered = true;
    }
  }
  return answered;
}

void BackendClient::Finish(Pending& request, Json reply) {
  lastFailure.clear();
  // Stays on disk until answered, so a request cut off by the end of the process is loaded and
  // sent again.
  if (request.durable) durableQueue->Remove(request.request.id);
  if (HasCode(reply, ErrorCode::kNotAuthenticated)) authenticated = false;
  if (request.request.type == Protocol::Type::kDeviceAuthentication) authenticated = !reply.Has("error");
  request.reply = std::move(reply);
}

void BackendClient::ExpireRequests() {
  for (Pending& request : pending) {
    // The deadline runs from Enqueue, not from sending: a request made at 20.0 ends at 29.5 even
    // if those ahead of it kept it from going out.
    if (request.durable || request.reply || clock() < request.deadline) continue;
    request.reply = Protocol::ErrorReply(ErrorCode::kUnavailable, "No connection");
    available = false;
  }
}

// Callbacks may send, reset and change the listeners, so both of these look for their place anew after each.

void BackendClient::RunCallbacks() {
  // The count bounds the loop even if every callback enqueues an oversized request, which has its
  // reply straight away.
  for (std::size_t most = pending.size(); most > 0; --most) {
    const auto ended =
        std::find_if(pending.begin(), pending.end(), [](auto& entry) { return entry.reply.has_value(); });
    if (ended == pending.end()) return;
    // Taken out before the call, so a callback that throws isn't run a second time and one that
    // changes pending can't disturb this entry.
    Pending request = std::move(*ended);
    pending.erase(ended);
    if (request.onReply) request.onReply(*std::move(request.reply));
  }
}

void BackendClient::TellListeners() {
  if (!available) return;
  // Listeners added during the loop get ids above last and wait for the next Update.
  for (ListenerId id = 0, last = lastListener;;) {
    const auto next = listeners.upper_bound(id);
    if (next == listeners.end() || next->first > last) return;
    id = next->first;
    if (std::exchange(next->second.told, available) == available) continue;
    // Copied because the listener may remove itself, which would destroy the function while it
    // runs.
    const std::function<void(bool)> notify = next->second.notify;
    notify(*available);
  }
}

}  // namespace Pelmar::Services
