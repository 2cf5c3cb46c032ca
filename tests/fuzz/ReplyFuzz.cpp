// Whatever a server says must not upset the game: each input is the text of a reply, which a transport hands to the
// game's client for every request it sends, ping included, first under the wrong id and then under the right one.
// Each reply is then read into the records that the game's screens make of it.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/state/records/ServerAccount.h"
#include "game/state/records/ServerItems.h"
#include "game/state/records/ServerLeaderboards.h"
#include "game/state/records/ServerMap.h"
#include "game/state/records/ServerRewards.h"
#include "services/backend/BackendClient.h"
#include "services/backend/BackendTransport.h"

namespace {

using namespace Pelmar;
using namespace Pelmar::Services;
using namespace Pelmar::Core;

// Stands in for the network: Send queues its answers at once, and they wait until the client next
// calls Receive.
class Echo : public BackendTransport {
 public:
  explicit Echo(std::string text) : reply(std::move(text)) {}

  void Send(const std::string& id, const std::string&) override {
    // The longer id can't equal the one that was sent, so the client must pass over this delivery
    // and still take the next.
    arrived.push_back({id + "0", reply});
    arrived.push_back({id, reply});
  }
  // Leaves the queue empty, so each delivery is handed over once.
  std::vector<Delivery> Receive() override { return std::exchange(arrived, {}); }

 private:
  std::string reply;
  std::vector<Delivery> arrived;
};

// Reads one reply as every kind of record, whichever request it answers. The values are dropped:
// what counts is that no missing field or wrong type crashes the conversion.
void Read(const BackendResponse& response) {
  const Json& data = response.ScriptData();
  FromJson<ServerError>(response.Errors());
  FromJson<ServerUpdateRelatedData>(data);
  FromJson<ServerLivesData>(data["LivesData"]);
  FromJson<ServerShopDataResponse>(data);
  FromJson<ServerLeaderboardsResponse>(response.Data());
  FromJson<ServerRunEndResponse>(data).endRewards.Merge(FromJson<ServerEndRewards>(data["endRewards"]));
  FromJson<ServerFreeGiftResponse>(data);
  FromJson<ServerPurchaseSpecialResponse>(data);
  FromJson<ServerRewardLivesResponse>(data);
  FromJson<ServerRewardedVideoRewardResponse>(data);
  FromJson<ServerSkipDistanceResponse>(data);
  for (const auto& theme : FromJson<std::vector<ServerTheme>>(data["MapData"])) (void)theme.Levels.size();
  for (const auto& rarity : FromJson<std::vector<ServerLevelRarityData>>(data["LEVEL_RARITY_DATA"])) {
    // Goes from below the first level to 2, so the lookup is also tried with levels that the
    // reply's list doesn't have; with an empty list that is all of them.
    for (int level = -1; level < 3; ++level) (void)rarity[level];
  }
  for (const auto& stats : FromJson<std::vector<ServerItemLevelStats>>(data["ITEM_LEVEL_STATS"])) {
    for (int level = -1; level < 3; ++level) (void)stats[level];
  }
  const AccountDetailsResponse account(response.Data());
  (void)account.Currency1(), (void)account.ExternalIds().Members().size(), (void)account.UserId();
  (void)BuyVirtualGoodResponse(response.Data()).BoughtItems().size();
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "pelmar-reply-fuzz-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, which is why the pattern is a string
    // that can be changed. The folder is made once and shared by all inputs of the process.
    if (!mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // The client holds references to the clock and, through the callbacks, to the count. Both are
  // declared before it and so outlive it.
  double now = 0;
  int answered = 0;
  BackendClient client(
      Folder(), std::make_unique<Echo>(std::string(reinterpret_cast<const char*>(bytes), size)), [&now] { return now; },
      [](const std::string&) {});
  client.AddAvailabilityListener([](bool) {});
  // Takes the base response, so that one function can serve all five kinds of callback below.
  const auto read = [&answered](const BackendResponse& response) {
    Read(response);
    ++answered;
  };
  client.Send(DeviceAuthenticationRequest{}, std::function<void(const AuthenticationResponse&)>(read));
  client.Send(AccountDetailsRequest{}, std::function<void(const AccountDetailsResponse&)>(read));
  client.Send(LogEventRequest("V2_LIST_MAP_DATA"), std::function<void(const LogEventResponse&)>(read));
  client.Send(BuyVirtualGoodsRequest{}, std::function<void(const BuyVirtualGoodResponse&)>(read));
  client.Send(SocialLeaderboardDataRequest{}, std::function<void(const LeaderboardDataResponse&)>(read));
  // Time moves only here: 60 frames of 0.25 give the client 15 seconds to time out or try again,
  // without any real waiting.
  for (int frame = 0; frame < 60 && !client.IsIdle(); ++frame) {
    client.Update();
    now += 0.25;
  }
  // The count must be exact: a sixth answer would mean that a request was answered twice, perhaps
  // by the delivery with the wrong id.
  if (!client.IsIdle() || answered != 5) std::abort();  // every request ends, in a reply or an error
  return 0;
}
