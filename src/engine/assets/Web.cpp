/*
 * Answers requests from the network, from files or with a failure, and delivers all of them in the
 * Replies phase. Send queues a Pending that holds either a transfer or a ready response, and Run
 * moves the transfers on and drops the entries that are over. The queue refers to operations
 * weakly, so the caller's pointer keeps a request alive.
 */
#include "engine/assets/Web.h"

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Url.h"

namespace Pelmar::Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kLockstepWaitMilliseconds = 20;

WebResponse Failure(std::string_view url, std::string_view reason, int status = 0) {
  return {.status = status, .error = fmt::format("cannot fetch {}: {}", Url::ForLog(url), reason)};
}

WebResponse ReadFileAt(std::string_view url) {
  // The query is cut off before unescaping, so a "%3F" in a file name becomes a '?' that belongs
  // to the name.
  const std::filesystem::path file = Url::Unescape(url.substr(0, url.find('?')).substr(kFileScheme.size()));
  std::error_code ignored;
  // A pipe or a device would never end.
  if (!std::filesystem::is_regular_file(file, ignored)) return Failure(url, "no such file", 404);
  if (std::filesystem::file_size(file, ignored) > HttpClient::kLargestBody) return Failure(url, "too large");
  try {
    return {.status = 200, .body = Files::Read(file)};
  } catch (const Files::Error& error) {
    return Failure(url, error.what());
  }
}

}  // namespace

std::shared_ptr<WebOperation> Web::Send(const WebRequest& request) {
  auto operation = std::make_shared<WebOperation>();
  Pending sent{.operation = operation};
  if (offline) {
    sent.response = Failure(request.url, "no network");
  } else if (request.url.starts_with(kFileScheme)) {
    sent.response = ReadFileAt(request.url);
  } else {
    // Made at the first network request, so libcurl isn't started for file addresses or while
    // offline.
    if (!http) http.emplace();
    sent.transfer = http->Start(request);
  }
  // A response that is already known waits here as well, so no operation is finished when Send
  // returns.
  pending.push_back(std::move(sent));
  return operation;
}

void Web::Run(Phase phase) {
  if (phase != Phase::Replies) return;
  if (http) http->Advance();
  std::erase_if(pending, [this](Pending& request) { return Advance(request); });
}

bool Web::Advance(Pending& request) {
  // Held for the whole call, so the operation can't vanish halfway. Null means that the caller has
  // dropped it.
  const std::shared_ptr<WebOperation> operation = request.operation.lock();
  if (request.transfer) {
    const HttpClient::Id id = *request.transfer;
    while (operation && lockstep && !http->IsDone(id)) http->Advance(kLockstepWaitMilliseconds);
    if (operation && !http->IsDone(id)) {
      operation->progress = http->Progress(id);
      return false;
    }
    // For a live operation the transfer is done by now, so there is a response to move below. For
    // a dropped one this cancels the transfer, and the empty result goes unused.
    request.response = http->Take(id);
  }
  if (!operation) return true;
  operation->response = std::move(*request.response);
  if (!operation->response.Ok()) operation->error = std::make_exception_ptr(AssetError(operation->response.error));
  operation->progress = 1;
  operation->isDone = true;
  return true;
}

}  // namespace Pelmar::Engine
