/*
 * Looks up the built-in test profiles by id or by token, and makes those tokens. A token follows
 * from the id alone, so ReadTestToken needs no stored list: it makes each profile's token again
 * and compares the whole text.
 */
#include "protocol/TestLogin.h"

#include <fmt/format.h>

#include "protocol/Crypto.h"

namespace Pelmar::Protocol {

const TestProfile* FindTestProfile(std::string_view id) {
  for (const TestProfile& profile : kTestProfiles) {
    // Points into the constant table, so it stays valid and the caller must not free it.
    if (profile.id == id) return &profile;
  }
  return nullptr;
}

std::string MakeTestToken(const TestProfile& profile) {
  return fmt::format("test.{}.{}", profile.id, Digest("test login", profile.id));
}

const TestProfile* ReadTestToken(std::string_view token) {
  for (const TestProfile& profile : kTestProfiles) {
    if (SameDigest(token, MakeTestToken(profile))) return &profile;
  }
  return nullptr;
}

std::filesystem::path TestProfilePicture(const std::filesystem::path& contentFolder, const TestProfile& profile) {
  return contentFolder / "builtin/art/profiles" / fmt::format("{}.png", profile.id);
}

}  // namespace Pelmar::Protocol
