/*
 * Posts requests with curl's multi interface, which lets several transfers progress on the calling
 * thread. Send starts a transfer and Receive moves the transfers along and collects the finished
 * ones, so outside lockstep nothing progresses unless one of them is called. The attempts map ties
 * each curl handle to its request id and the reply gathered so far, and End is the one place where
 * a handle leaves it.
 */
#include "services/backend/HttpTransport.h"

#include <curl/curl.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "protocol/Envelope.h"
#include "protocol/Loopback.h"

namespace Pelmar::Services {
namespace {

constexpr long kAttemptMilliseconds = 4000;
// 4 << 20 is 4194304 bytes, or 4 MiB.
constexpr std::size_t kMaxReplyBytes = 4 << 20;
constexpr long kHttpOk = 200;

/// As curl itself will read it; empty when the address is malformed.
std::string PartOf(const std::string& url, CURLUPart part) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
    curl_url_get(parsed.get(), part, &text, 0);
  // Stays null when parsing failed, and curl_free accepts null.
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

// Called by curl for each piece of the body. Returning fewer bytes than were given makes curl
// abort the transfer, so a reply beyond the limit ends as a failed attempt and not as a truncated
// one.
std::size_t Append(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& reply = *static_cast<std::string*>(target);
  if (reply.size() + count > kMaxReplyBytes) return 0;
  reply.append(bytes, count);
  return count;
}

class HttpTransport final : public BackendTransport {
 public:
  HttpTransport(const std::string& url, bool waits, std::function<void(const std::string&)> errorLog)
      : address(url + Protocol::kRequestPath),
        loopback(Protocol::IsLoopback(PartOf(url, CURLUPART_HOST))),
        lockstep(waits),
        log(std::move(errorLog)) {
    // Checked before curl is set up, because the destructor doesn't run when a constructor throws.
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    if (scheme != "https" && !(scheme == "http" && loopback)) {
      throw std::runtime_error("the backend's address must be https://, or http:// on this computer");
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    // An empty "Expect:" removes that header, so curl doesn't hold back a larger body while
    // waiting for the server's go-ahead.
    headers = curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:");
  }

  ~HttpTransport() override {
    while (!attempts.empty()) End(attempts.begin()->first);
    // Freed after the handles above have ended, since curl doesn't copy the list and they point to
    // it.
    curl_slist_free_all(headers);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
  }

  void Send(const std::string& id, const std::string& request) override {
    for (const auto& entry : attempts) {
      if (entry.second.id == id) return;  // a repeat would only add to a slow server's load
    }
    CURL* easy = curl_easy_init();
    Delivery& attempt = attempts[easy] = {id, ""};
    curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
    // An empty proxy turns off even one set in the environment, which could not reach this
    // computer's own loopback address.
    if (loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kAttemptMilliseconds);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // Copied by curl, because the transfer usually outlasts this call and the caller's string.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    // Points into the map's entry. Map nodes don't move when others come or go, so the pointer
    // holds until End, and the reply was set to "" above so that there is a string to append to.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &*attempt.reply);
    curl_multi_add_handle(multi, easy);
    Advance();
  }

  std::vector<Delivery> Receive() override {
    std::vector<Delivery> arrived;
    if (attempts.empty()) return arrived;
    Advance();
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      long status = 0;
      curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
      // Anything but 200 counts as not reached: a 500 page or an unfollowed redirect yields a
      // delivery without a reply.
      const bool answered = message->data.result == CURLE_OK && status == kHttpOk;
      if (message->data.result == CURLE_PEER_FAILED_VERIFICATION && log) {
        // The exchange empties log as it calls it, so the condition above fails from then on.
        std::exchange(log, nullptr)("The backend's certificate could not be verified: " + address);
      }
      // The message has to be read before this, as removing the handle makes it invalid.
      arrived.push_back(End(message->easy_handle));
      if (!answered) arrived.back().reply.reset();
    }
    return arrived;
  }

 private:
  void Advance() {
    int running = 0;
    curl_multi_perform(multi, &running);
    // In lockstep this blocks until no transfer is running, so Send returns with its reply
    // complete or its attempt failed. The poll wakes early when a socket is ready.
    while (lockstep && running > 0) {
      curl_multi_poll(multi, nullptr, 0, kAttemptMilliseconds, nullptr);
      curl_multi_perform(multi, &running);
    }
  }

  Delivery End(CURL* easy) {
    // A handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi, easy);
    Delivery attempt = std::move(attempts.extract(easy).mapped());
    curl_easy_cleanup(easy);
    return attempt;
  }

  std::string address;
  bool loopback;
  bool lockstep;
  std::function<void(const std::string&)> log;
  CURLM* multi = nullptr;
  curl_slist* headers = nullptr;
  std::map<CURL*, Delivery> attempts;
};

}  // namespace

std::unique_ptr<BackendTransport> MakeHttpTransport(const std::string& url, bool lockstep,
                                                    std::function<void(const std::string&)> log) {
  return std::make_unique<HttpTransport>(url, lockstep, std::move(log));
}

}  // namespace Pelmar::Services
