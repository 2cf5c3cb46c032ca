#pragma once

#include <optional>
#include <string_view>

#include "protocol/Envelope.h"

/// The integrity attribute of an event: "<claim>:<HMAC>", under a key derived from the device's secret. The HMAC covers
/// the request's id, the event's key, its other attributes and the claim, which for a run says how it ended.
namespace Pelmar::Protocol {

inline constexpr std::string_view kIntegrityAttribute = "HAXXOR_ATTR";

struct RunOutcome {
  bool success = false;
  bool dead = false;
};

/// The attribute's value before it is signed.
std::string_view Claim(std::optional<RunOutcome> outcome);

/// Completes the integrity attribute of an event that has one; leaves any other request alone.
void Sign(Envelope& request);
bool IsSigned(const Envelope& request);
/// To be believed only of a request that IsSigned.
std::optional<RunOutcome> ClaimedOutcome(const Envelope& request);

}  // namespace Pelmar::Protocol
