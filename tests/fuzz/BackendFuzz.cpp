// Each input is a short visit by one player: real requests with fields and bytes changed, signed so that they get past
// the integrity check, while the clock jumps about.
#include <fmt/format.h>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>

#include "backend/Requests.h"
#include "backend/Service.h"
#include "base/Files.h"

namespace {

using namespace Pelmar;
using namespace Pelmar::Testing;

// Visits share one service and its in-memory database, so later players meet what earlier ones
// left. A new service every 500 visits keeps that from growing without end.
constexpr int kVisitsPerBackend = 500;
constexpr int kMostRequests = 12;

// Aborting makes the fuzzer keep the input as a crash. The reply goes to stderr first, since it
// says what went wrong.
void Check(bool holds, std::string_view rule, const std::string& reply) {
  if (holds) return;
  fmt::print(stderr, "{}: {}\n", rule, reply);
  std::abort();
}

// Mixes numbers of several widths, long strings, codes of real items and small pieces of JSON,
// with null where those don't parse. The rules must hold at least one item, as the index is taken
// modulo their number.
Json AnyValue(FuzzedDataProvider& in, const Backend::Rules& rules) {
  switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: return in.ConsumeIntegral<std::int8_t>();
    case 1: return in.ConsumeIntegral<int>();
    case 2: return in.ConsumeIntegral<std::int64_t>();
    case 3: return in.ConsumeRandomLengthString(300);
    case 4: return rules.items[in.ConsumeIntegral<std::uint8_t>() % rules.items.size()].code;
    case 5: return in.ConsumeIntegral<std::uint16_t>();
    default: return Json::TryParse(in.ConsumeRandomLengthString(64)).value_or(Json());
  }
}

// Replaces up to three values but keeps the keys, so that the request still looks like its kind.
// An event carries its fields one level down, under "attributes", and they are put back there.
void ChangeFields(FuzzedDataProvider& in, const Backend::Rules& rules, Json& data) {
  const bool isEvent = data.Has("attributes");
  Json fields = isEvent ? data["attributes"] : data;
  for (int changes = in.ConsumeIntegralInRange(0, 3); changes > 0 && !fields.Members().empty(); --changes) {
    // Copied rather than referred to, because Set changes the members it comes from.
    const std::string key = fields.Members()[in.ConsumeIntegral<std::uint8_t>() % fields.Members().size()].first;
    fields.Set(key, AnyValue(in, rules));
  }
  data = isEvent ? Json(data).Set("attributes", fields) : fields;
}

void Splice(FuzzedDataProvider& in, std::string& text) {
  // The position may equal the size, which appends; replace would throw beyond that. A count that
  // runs past the end is cut by replace itself.
  const auto at = in.ConsumeIntegralInRange<std::size_t>(0, text.size());
  const auto count = in.ConsumeIntegral<std::uint16_t>();
  text.replace(at, count, in.ConsumeRandomLengthString());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const auto kRulesFolder = Files::BakedContentFolder() / "rules";
  static const auto kRules = Backend::Rules::Load(kRulesFolder);
  static const auto kRequests = EveryRequest(kRules);
  static std::unique_ptr<Backend::Service> service;
  static int visits = 0;
  if (visits++ % kVisitsPerBackend == 0) {
    service = std::make_unique<Backend::Service>(Backend::Service::Options{
        .databaseFile = ":memory:", .rulesFolder = kRulesFolder, .settings = {.sandbox = true}});
  }

  FuzzedDataProvider in(bytes, size);
  // The count has already gone up, so each visit has its own secret and thus its own player.
  const std::string secret = fmt::format("{:064x}", visits);
  std::int64_t now = 1'700'000'000;
  service->Arrange(secret, in.ConsumeBool() ? WellOff(kRules) : Backend::Arrangement{}, now);
  for (int count = 0; count < kMostRequests && in.remaining_bytes() > 0; ++count) {
    Protocol::Envelope request = kRequests[in.ConsumeIntegralInRange<std::size_t>(0, kRequests.size() - 1)];
    // There are 25 possible ids for at most 12 requests, so some visits send the same id twice,
    // often with different contents.
    request.id = fmt::format("{:032x}", in.ConsumeIntegralInRange(0, 2 * kMostRequests));
    request.secret = secret;
    ChangeFields(in, kRules, request.data);
    // Signed after the fields are changed, so those changes get past the signature. A splice comes
    // after signing and mostly tests the refusal.
    std::string text = SignedText(request);
    if (in.ConsumeBool()) Splice(in, text);
    // The step may be negative, so the clock also runs backwards within a visit.
    now += in.ConsumeIntegral<std::int16_t>();

    const std::string reply = service->Handle(text, now);
    const auto json = Json::TryParse(reply);
    Check(json && json->IsObject(), "not an object", reply);
    const auto code = (*json)["error"]["code"].AsString();
    // A refusal with any other error code is a proper answer to a bad request.
    Check(code != Protocol::ErrorCode::kInternal && code != Protocol::ErrorCode::kUnavailable, "failed", reply);
    Check((*json)["currency1"].AsInt().value_or(0) >= 0 && (*json)["currency2"].AsInt().value_or(0) >= 0, "in debt",
          reply);
  }
  return 0;
}
