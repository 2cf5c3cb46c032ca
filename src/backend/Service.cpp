/*
 * Turns request texts into replies and groups the work of concurrent callers into shared SQLite
 * commits. Handle parses the request and finds its route, then hands the work to Transact, where
 * one waiting thread commits for the whole queue. Inside the transaction Answer finds the device,
 * looks for a kept reply and otherwise lets Perform run the handler. A caller gets its reply after
 * the sync, so success is not reported for a change that could still be lost. Work given to
 * Transact must not call Transact again: it would wait for the commit that is running it.
 */
#include "backend/Service.h"

#include <fmt/format.h>

#include <ctime>

#include "backend/handlers/Call.h"
#include "backend/handlers/Routes.h"
#include "protocol/Crypto.h"

namespace Pelmar::Backend {
namespace {

using Protocol::Envelope;
namespace ErrorCode = Protocol::ErrorCode;

Envelope ReadEnvelope(std::string_view text) {
  // The size is checked before parsing, so an oversized text costs no parsing work.
  if (text.size() > Protocol::kMaxRequestBytes) throw BadRequest("The request is too large");
  const auto json = Json::TryParse(text);
  if (!json || !json->IsObject()) throw BadRequest("The request is not a JSON object");
  const Fields in(*json);
  Envelope request{in.Text("id"), in.Text("type"), in.Text("secret"), in.Object("data").Raw()};
  if (!Protocol::IsHex(request.id, Protocol::kIdBytes)) throw BadRequest("The request's id is malformed");
  if (!Protocol::IsHex(request.secret, Protocol::kSecretBytes)) throw BadRequest("The secret is malformed");
  return request;
}

// For a refusal of "Not enough coins" with subject currency1, the error object also gets the key
// currency1 with that same text.
std::string ReplyFor(const RequestError& error) {
  Json details = Protocol::ErrorReply(error.code, error.what())["error"];
  if (!error.subject.empty()) details.Set(error.subject, error.what());
  return Json(Json::Object{{"error", details}}).Dump();
}

}  // namespace

std::int64_t SystemTime() { return std::time(nullptr); }

Service::Service(Options options)
    : rules(Rules::Load(options.rulesFolder)),
      bundles(options.contentFolder, std::move(options.bundleAddressBase)),
      seed(options.seed),
      log(std::move(options.log)),
      store(options.databaseFile),
      settings(std::move(options.settings)) {}

std::string Service::Handle(std::string_view requestText, std::int64_t now) {
  const auto failure = [this](std::string_view code, const std::exception& error) {
    const std::string text = fmt::format("The backend failed: {}", error.what());
    if (log) log(text);
    return Protocol::ErrorReply(code, text).Dump();
  };
  try {
    const Envelope request = ReadEnvelope(requestText);
    // A ping is answered without waiting for a turn at the database.
    if (request.type == Protocol::Type::kPing) return "{}";
    const Route& route = FindRoute(request);
    std::string reply;
    Transact([&] { reply = Answer(request, route, now); });
    return reply;
  } catch (const RequestError& error) {
    return ReplyFor(error);
  } catch (const DatabaseError& error) {
    return failure(ErrorCode::kUnavailable, error);
  } catch (const std::exception& error) {
    return failure(ErrorCode::kInternal, error);
  }
}

void Service::Arrange(std::string_view secret, const Arrangement& arrangement, std::int64_t now) {
  Transact([&] {
    Player player(store.LoadAccount(FindDevice(secret, true).account), rules, now, seed);
    player.Arrange(arrangement);
    store.SaveAccount(player.account);
  });
}

void Service::Configure(Settings chosen) {
  // Going through Transact keeps the settings from changing while a request is reading them.
  Transact([&] { settings = std::move(chosen); });
}

std::string Service::Answer(const Envelope& request, const Route& route, std::int64_t now) {
  Device device = FindDevice(request.secret, request.type == Protocol::Type::kDeviceAuthentication);
  // Reads are worked out afresh when repeated, and no reply is kept for them.
  if (route.kind == Route::Kind::Reads) return Perform(request, route, device, now).Dump();
  if (auto first = store.FindReply(device, request.id)) return *std::move(first);

  std::string reply;
  try {
    // The inner savepoint undoes what a refused handler did, while the job around it goes on to
    // store the refusal. Other errors leave this method and undo the whole job, so a repeat is
    // tried anew.
    Undoably([&] { reply = Perform(request, route, device, now).Dump(); });
  } catch (const RequestError& error) {
    // A refusal is kept too: a late copy of the request must not succeed behind the player's back.
    if (error.code != ErrorCode::kRefused) throw;
    reply = ReplyFor(error);
  }
  // The reply is stored in the same transaction as the change, so a repeat finds both or neither.
  store.KeepReply(device, request.id, reply);
  return reply;
}

Json Service::Perform(const Envelope& request, const Route& route, Device& device, std::int64_t now) {
  const bool isEvent = request.type == Protocol::Type::kLogEvent;
  const Fields data(request.data);
  Player player(store.LoadAccount(device.account), rules, now, seed);
  Call call{request, isEvent ? data.Object("attributes") : data, player, device, store, rules, settings, bundles};
  Json result = route.handle(call);
  // Reads skip the save. The returned lives that the Player constructor counted in are then worked
  // out again at the next load.
  if (route.kind != Route::Kind::Reads) store.SaveAccount(player.account);
  if (!isEvent) return result;
  Json reply;
  reply.Set("scriptData", std::move(result));
  return reply;
}

Device Service::FindDevice(std::string_view secret, bool mayAdd) {
  const std::string hash = Protocol::Digest("device", secret);
  if (const auto device = store.FindDevice(hash)) return *device;
  if (!mayAdd) throw RequestError(ErrorCode::kNotAuthenticated, "Not logged in");
  // The account is added first because the starting state needs its id, also for the guest name.
  const AccountId account = store.AddAccount();
  store.SaveAccount(Player::NewAccount(account, rules));
  return store.AddDevice(hash, account);
}

void Service::Transact(const std::function<void()>& work) {
  Job job{work};
  std::unique_lock lock(mutex);
  waiting.push_back(&job);
  // Suppose A is committing when B and C arrive. Both wait until A has committed; then B wakes,
  // takes both jobs and commits them while A syncs.
  job.turn.wait(lock, [&] { return job.taken || !committing; });
  if (!job.taken) {
    const std::vector<Job*> jobs = std::exchange(waiting, {});
    for (Job* taken : jobs) taken->taken = true;
    committing = true;
    lock.unlock();
    Commit(jobs);
    lock.lock();
    committing = false;
    // Waking one is enough, since it takes the whole queue. If a newcomer gets there first, the
    // woken thread finds its job taken and waits for it to be done.
    if (!waiting.empty()) waiting.front()->turn.notify_one();
    lock.unlock();
    Sync(jobs);
    lock.lock();
    for (Job* finished : jobs) {
      // A Job lives on its caller's stack and may vanish once that caller sees done. Holding the
      // lock through notify_one keeps it alive until then.
      finished->done = true;
      finished->turn.notify_one();
    }
  }
  job.turn.wait(lock, [&] { return job.done; });
  if (job.failure) std::rethrow_exception(job.failure);
}

void Service::Commit(const std::vector<Job*>& jobs) {
  Database& db = store.Db();
  try {
    if (db.InTransaction()) db.Run("ROLLBACK");  // an earlier commit failed
    db.Run("BEGIN IMMEDIATE");
    for (Job* job : jobs) {
      try {
        // A job that throws loses its own changes, and the others in the batch still commit.
        Undoably(job->work);
      } catch (const std::exception&) {
        if (!db.InTransaction()) throw;  // SQLite gave up the whole transaction
        job->failure = std::current_exception();
      }
    }
    db.Run("COMMIT");
  } catch (const std::exception&) {
    // This also replaces the failures of single jobs, because nothing in the batch was committed.
    for (Job* job : jobs) job->failure = std::current_exception();
  }
}

// A sync that fails leaves the commit in doubt, so the request is to be sent again. Its repeat is answered from the
// kept reply once a sync succeeds.
void Service::Sync(const std::vector<Job*>& jobs) {
  try {
    store.Db().SyncLog();
  } catch (const DatabaseError&) {
    for (Job* job : jobs) {
      // A job with its own failure keeps it: its work was undone, so the sync does not matter to
      // it.
      if (!job->failure) job->failure = std::current_exception();
    }
  }
}

// Calls nest, with Answer's inside Commit's. SQLite resolves a repeated savepoint name to the
// innermost one. Objects in memory are not restored.
void Service::Undoably(const std::function<void()>& work) {
  Database& db = store.Db();
  db.Run("SAVEPOINT work");
  try {
    work();
  } catch (const std::exception&) {
    if (db.InTransaction()) {
      db.Run("ROLLBACK TO work");
      // ROLLBACK TO leaves the savepoint open, so it must be released as well.
      db.Run("RELEASE work");
    }
    throw;
  }
  db.Run("RELEASE work");
}

}  // namespace Pelmar::Backend
