/*
 * LogIn raises a question and hands out a stream that stays silent until Choose or Cancel reaches
 * Answer, whose text is empty for success. What is kept is the profile's id in the preferences,
 * and AccessToken makes the token from it at each call, so a login outlives the program and LogOut
 * only has to delete the key.
 */
#include "services/login/TestLogin.h"

#include <stdexcept>

#include "engine/assets/Preferences.h"
#include "engine/core/World.h"
#include "engine/rx/Rx.h"
#include "protocol/TestLogin.h"

namespace Pelmar::Services {
using namespace Engine;
namespace {

constexpr char kProfileKey[] = "TestLogin.Profile";

}  // namespace

Stream<> TestLogin::Initialize() {
  if (fault == Fault::Stalls) return Rx::Never();
  // With Unavailable the stream still finishes without an error, so callers must look at
  // IsInitialized.
  return Rx::AfterFrames().Do([this] { initialized = fault != Fault::Unavailable; });
}

Stream<std::string> TestLogin::LogIn(const std::vector<std::string>&) {
  asking.Set(true);
  return answer.emplace();
}

void TestLogin::LogOut() {
  if (fault == Fault::LogOutFails) throw std::runtime_error("the test login was told not to log out");
  Preferences& kept = World::Get<Preferences>();
  kept.DeleteKey(kProfileKey);
  kept.Save();
}

std::string TestLogin::AccessToken() const {
  const auto* profile = Protocol::FindTestProfile(World::Get<Preferences>().GetString(kProfileKey));
  if (!profile) return {};
  return fault == Fault::BadToken ? "damaged" : Protocol::MakeTestToken(*profile);
}

void TestLogin::Choose(std::string_view profileId) {
  if (!answer) return;
  if (fault == Fault::Refuses || !Protocol::FindTestProfile(profileId)) return Answer("refused");
  Preferences& kept = World::Get<Preferences>();
  kept.SetString(kProfileKey, std::string(profileId));
  kept.Save();
  Answer({});
}

void TestLogin::Answer(const std::string& error) {
  asking.Set(false);
  // Emptied before resolving, so that a listener who logs in again at once doesn't lose its new
  // question.
  if (const auto waiting = std::exchange(answer, std::nullopt)) waiting->Resolve(error);
}

}  // namespace Pelmar::Services
