#pragma once

#include "engine/rx/Subject.h"
#include "services/push/PushService.h"

namespace Pelmar::Services {

/// A push service that reaches no further than this program: `World::Get<LocalPush>()`.
class LocalPush final : public PushService {
 public:
  /// What tests can make it do.
  enum class Fault { None, NeedsRepair, Unavailable, Stalls, NoToken };

  Engine::Stream<bool> CheckDependencies() override;
  Engine::Stream<> FixDependencies() override;
  Engine::Stream<std::string> RequestToken() override;
  void SetTokenRegistrationOnInit(bool) override {}
  Engine::Stream<> DeleteIdentity() override;
  Engine::Stream<std::string> TokenReceived() const override { return tokens; }
  Engine::Stream<PushMessage> MessageReceived() const override { return messages; }

  /// Returns whether anyone was listening.
  bool Deliver(const PushMessage& message);

  Fault fault = Fault::None;

 private:
  Engine::Stream<> Later() const;

  std::string token;
  Engine::Subject<std::string> tokens;
  Engine::Subject<PushMessage> messages;
};

}  // namespace Pelmar::Services
