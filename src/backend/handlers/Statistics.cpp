#include <algorithm>

#include "backend/handlers/Handlers.h"

namespace Pelmar::Backend {
namespace {

Json Count(Call& call, std::string_view name, std::string_view details = {}) {
  call.store.CountEvent(call.player.account.id, name, details);
  return Json::Object{};
}

}  // namespace

Json RecordSession(Call& call) {
  int& session = call.player.account.sessionNumber;
  // Counting on by one at the most keeps the number far from its limit, whatever is sent.
  session = std::clamp(call.in.Int("SESSION_NUM"), session, session + 1);
  const bool hasStats = call.in.Has("TUTORIAL_STATS");
  return Count(call, "session", hasStats ? call.in.Text("TUTORIAL_STATS", Protocol::kMaxRequestBytes) : "");
}

Json RecordRating(Call& call) {
  call.player.account.askedToRate = true;
  return Count(call, "rating", call.in.Text("DEVICEOS"));
}

Json RecordSocialButton(Call& call) { return Count(call, "social button", call.in.Text("BUTTON")); }

Json RecordArShare(Call& call) { return Count(call, "AR share"); }

}  // namespace Pelmar::Backend
