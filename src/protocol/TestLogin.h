#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

/// The profiles of the test login, all friends of each other. Anyone can make their tokens, so only a sandbox backend
/// takes them.
namespace Pelmar::Protocol {

struct TestProfile {
  std::string_view id;  ///< digits only
  std::string_view name;
};

inline constexpr std::array<TestProfile, 4> kTestProfiles = {{
    {"1001", "Alva Frost"},
    {"1002", "Bruno Pine"},
    {"1003", "Cleo Dune"},
    {"1004", "Dax Comet"},
}};

/// Null for any other id.
const TestProfile* FindTestProfile(std::string_view id);
std::string MakeTestToken(const TestProfile& profile);
/// Null unless `token` came from MakeTestToken.
const TestProfile* ReadTestToken(std::string_view token);
/// The profile's PNG within the baked content. It is also the sprite "profiles/<id>".
std::filesystem::path TestProfilePicture(const std::filesystem::path& contentFolder, const TestProfile& profile);

}  // namespace Pelmar::Protocol
