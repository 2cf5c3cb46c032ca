/*
 * Signs an event's claim and checks that signature later. Sign and IsSigned both go through
 * SignedValue, so the two sides compute the HMAC over the same message. The id, the event key and
 * the other attributes have to be final before Sign, as a later change to them makes IsSigned
 * false.
 */
#include "protocol/Integrity.h"

#include <fmt/format.h>

#include "protocol/Crypto.h"

namespace Pelmar::Protocol {
namespace {

std::optional<std::string> ValueOf(const Envelope& request) {
  return request.data["attributes"][kIntegrityAttribute].AsString();
}

std::string ClaimOf(const Envelope& request) {
  const std::string value = ValueOf(request).value_or("");
  // Without a colon the whole value is the claim, so it reads the same before and after signing:
  // "fail", and "fail:" followed by its HMAC, both give "fail".
  return value.substr(0, value.find(':'));
}

std::string SignedValue(const Envelope& request) {
  const std::string claim = ClaimOf(request);
  Json others = request.data["attributes"];
  // The attribute can't cover its own HMAC, so it is taken out here; its claim enters the message
  // separately.
  others.Remove(kIntegrityAttribute);
  const Json message = Json::Array{request.id, request.data["eventKey"], claim, std::move(others)};
  return fmt::format("{}:{}", claim, Hmac(Digest("integrity", request.secret), message.Dump()));
}

}  // namespace

std::string_view Claim(std::optional<RunOutcome> outcome) {
  if (!outcome) return "event";
  if (outcome->success) return outcome->dead ? "success+dead" : "success";
  return outcome->dead ? "fail+dead" : "fail";
}

void Sign(Envelope& request) {
  if (!ValueOf(request)) return;
  Json attributes = request.data["attributes"];
  attributes.Set(kIntegrityAttribute, SignedValue(request));
  request.data.Set("attributes", std::move(attributes));
}

bool IsSigned(const Envelope& request) {
  const auto value = ValueOf(request);
  return value && SameDigest(*value, SignedValue(request));
}

std::optional<RunOutcome> ClaimedOutcome(const Envelope& request) {
  const std::string claim = ClaimOf(request);
  // The claim "event" matches none of the four, so it ends as no outcome.
  for (const RunOutcome outcome : {RunOutcome{true, false}, {true, true}, {false, false}, {false, true}}) {
    if (claim == Claim(outcome)) return outcome;
  }
  return std::nullopt;
}

}  // namespace Pelmar::Protocol
