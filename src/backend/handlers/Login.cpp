/*
 * Signs devices in, links and unlinks social logins, and keeps push registrations. The login
 * handlers work on call.player.account, which ConnectSocial may replace as a whole with another
 * account; DescribeLogin then reports whichever one is in place.
 */
#include "backend/handlers/Handlers.h"
#include "protocol/Crypto.h"
#include "protocol/TestLogin.h"

namespace Pelmar::Backend {
namespace {

constexpr std::size_t kLongestToken = 4096;
constexpr std::string_view kSocialSystems[] = {"FB"};

Json DescribeLogin(const Account& account) {
  Json scriptData = Json::Object{};
  if (!account.socialId.empty()) scriptData.Set("FB_LOGGEDIN", true);
  return Json::Object{
      {"userId", std::to_string(account.id)}, {"displayName", account.name}, {"scriptData", scriptData}};
}

}  // namespace

Json AuthenticateDevice(Call& call) { return DescribeLogin(call.player.account); }

Json ConnectSocial(Call& call) {
  const std::string token = call.in.Text("accessToken", kLongestToken);
  // Outside the sandbox no token is accepted.
  const Protocol::TestProfile* profile = call.settings.sandbox ? Protocol::ReadTestToken(token) : nullptr;
  if (!profile) throw Refusal("The login could not be verified");

  Account& account = call.player.account;
  const auto linked = call.store.FindLinkedAccount(profile->id);
  const bool linksHere = account.socialId.empty() && !call.in.Flag("doNotLinkToCurrentPlayer");
  // A login linked to another account, or a free one that may not be linked here, needs a switch.
  // If it is already linked to this account, the whole block is skipped. A player who has one
  // login and sends a second, free one gets a new account, not a replaced link.
  if (linked ? *linked != account.id : !linksHere) {
    if (!call.in.Flag("switchIfPossible")) throw Refusal("The login belongs to another player");
    account = linked ? call.store.LoadAccount(*linked) : Player::NewAccount(call.store.AddAccount(), call.rules);
    // Reads the id of the new account, so the assignment has to come first.
    call.store.MoveDevice(call.device, account.id);
  }
  account.socialId = profile->id;
  if (call.in.Flag("syncDisplayName")) account.name = profile->name;
  return DescribeLogin(account);
}

Json DisconnectSocial(Call& call) {
  call.in.Choice("systemId", kSocialSystems);
  Account& account = call.player.account;
  if (account.socialId.empty()) throw Refusal("No login is linked");
  // Touches the link and the name alone, so progress stays with the account.
  account.socialId.clear();
  account.name = Player::GuestName(account.id);
  return Json::Object{};
}

Json RegisterPush(Call& call) {
  const std::string token = call.in.Text("pushId", kLongestToken);
  if (token.empty()) throw BadRequest("\"pushId\" is empty");
  const std::string id = Protocol::RandomHex(Protocol::kIdBytes);
  call.store.RegisterPush(call.device, id, call.in.Text("deviceOS"), token);
  return Json::Object{{"registrationId", id}};
}

Json OptOutOfPush(Call& call) {
  const std::string id = call.in.Text("REGID_ATTR");
  // One that is already gone is no error, or a device that missed the reply could never opt out.
  if (call.store.FindPush(id).value_or(call.device.id) != call.device.id) throw Refusal("Not your registration");
  call.store.RemovePush(id);
  return Json::Object{};
}

}  // namespace Pelmar::Backend
