#pragma once

#include <optional>
#include <string_view>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "services/login/SocialLogin.h"

namespace Pelmar::Services {

/// A login with local test profiles: `World::Get<TestLogin>()`. While it is Asking, its sheet calls Choose or Cancel.
/// The device remembers the choice.
class TestLogin final : public SocialLogin {
 public:
  /// What tests can make it do.
  enum class Fault { None, Unavailable, Stalls, Refuses, BadToken, LogOutFails };

  bool IsInitialized() const override { return initialized; }
  Engine::Stream<> Initialize() override;
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return !AccessToken().empty(); }
  Engine::Stream<std::string> LogIn(const std::vector<std::string>& readPermissions) override;
  void LogOut() override;
  std::string AccessToken() const override;

  const Engine::ReactiveProperty<bool>& Asking() const { return asking; }
  void Choose(std::string_view profileId);
  void Cancel() { Answer("cancelled"); }

  Fault fault = Fault::None;

 private:
  void Answer(const std::string& error);

  bool initialized = false;
  Engine::ReactiveProperty<bool> asking;
  std::optional<Engine::Subject<std::string>> answer;
};

}  // namespace Pelmar::Services
