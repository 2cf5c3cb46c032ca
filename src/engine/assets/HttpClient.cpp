/*
 * Runs web transfers on one libcurl multi handle, with a Transfer for each request. Start adds the
 * request to the handle, and Advance lets libcurl do what it can at once, then marks the transfers
 * that libcurl reports as ended. The received bytes collect in the Transfer's response until Take
 * moves them out. Nothing moves between calls, so the owner has to keep calling Advance until
 * IsDone.
 */
#include "engine/assets/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/Url.h"

namespace Pelmar::Engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

// Returning less than `count` makes libcurl end the transfer with a write error, so a body over
// the limit fails instead of being cut short.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& body = *static_cast<std::string*>(target);
  if (body.size() + count > HttpClient::kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

// libcurl keeps the address of this object and of its body, so it must stay where it was built;
// the map therefore holds it by pointer.
struct HttpClient::Transfer {
  Transfer(CURLM* client, const WebRequest& request) : multi(client), shownUrl(Url::ForLog(request.url)) {
    if (!easy) throw std::runtime_error("cannot start a web request");
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began with https may not be led on to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Url::Scheme(request.url) == "https" ? "https" : kProtocols);
    // What is posted is meant for that one server.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.body.empty() ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.patienceSeconds));
    // With the limit of one byte a second below, this ends a transfer that stalls for the whole
    // time. A slow one that keeps receiving may take as long as it likes.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.patienceSeconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    for (const std::string& header : request.headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    if (!request.body.empty()) {
      // The size must be set before the body: COPYPOSTFIELDS copies at once, and without a size it
      // would stop at the first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
    }
    // A refusal here counts as a finished request with an error, so the caller learns of it
    // through Take and not by an exception.
    if (const CURLMcode code = curl_multi_add_handle(multi, easy)) Fail(curl_multi_strerror(code));
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the headers go last because
    // libcurl doesn't copy the list.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  void End(CURLcode result) {
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    done = true;
    // The status and body stay beside the error: a 404 gives status 404, the server's page and
    // Ok() false.
    if (status / 100 != 2) Fail(fmt::format("HTTP status {}", status));
  }

  void Fail(std::string_view reason) {
    response.error = fmt::format("cannot fetch {}: {}", shownUrl, reason);
    done = true;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string shownUrl;
  WebResponse response;
  bool done = false;
};

HttpClient::HttpClient() {
  // Being static, the global start runs once however many clients are made, and its result holds
  // for them all.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw std::runtime_error("cannot start libcurl");
}

HttpClient::~HttpClient() {
  // Each Transfer's destructor still uses the multi handle, so they must go first.
  transfers.clear();
  curl_multi_cleanup(multi);
}

HttpClient::Id HttpClient::Start(const WebRequest& request) {
  transfers.emplace(++lastId, std::make_unique<Transfer>(multi, request));
  Advance();
  return lastId;
}

void HttpClient::Advance(int waitMilliseconds) {
  if (transfers.empty()) return;
  if (waitMilliseconds > 0) curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->End(message->data.result);
  }
}

float HttpClient::Progress(Id id) const {
  const Transfer& transfer = *transfers.at(id);
  curl_off_t size = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // libcurl gives -1 for an unknown size, which reads as 0. With 50 of 200 bytes received the
  // result is 0.25.
  return size > 0 ? std::min(1.0f, static_cast<float>(transfer.response.body.size()) / static_cast<float>(size)) : 0;
}

bool HttpClient::IsDone(Id id) const { return transfers.at(id)->done; }

std::optional<WebResponse> HttpClient::Take(Id id) {
  // The node leaves the map whether or not it is done, and an unfinished transfer is cancelled as
  // the node is destroyed. An unknown id gives nothing here, while Progress and IsDone throw.
  const auto node = transfers.extract(id);
  if (!node || !node.mapped()->done) return std::nullopt;
  return std::move(node.mapped()->response);
}

}  // namespace Pelmar::Engine
