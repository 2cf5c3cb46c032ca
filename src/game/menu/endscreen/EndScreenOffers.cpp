// The end screen's offers. Replies that grant something are awaited by the hub, as the player may leave before they
// come.

#include "engine/rx/Broker.h"
#include "game/framework/BackendRequests.h"
#include "game/framework/Logger.h"
#include "game/menu/endscreen/EndScreenController.h"
#include "game/menu/endscreen/EndScreenWatchAdView.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/Messages.h"
#include "game/shop/chest/ChestPopupController.h"
#include "game/shop/popups/NotEnoughPopup.h"
#include "game/shop/popups/PurchaseConfirmationPopup.h"
#include "game/shop/screen/ShopController.h"
#include "game/state/IStateHolder.h"
#include "game/store/AdmobManager.h"
#include "services/share/MediaSharing.h"

namespace Pelmar::EndScreen {

using ChestPopup::ChestPopupController;
using AdResult = AdmobManager::Result;

namespace {

constexpr float kGifSeconds = 1;

void LogFailure(const Error& error) { Logger::LogException(typeid(EndScreenController), error); }

void OnRewardLivesSuccess(const ServerRewardLivesResponse& reply) {
  // The amount is optional, so it is tested before it is read. A reply with an error, or without
  // an amount, leaves the lives as they were and is logged.
  if (reply.success && reply.error.error.empty()) return Hub().SetLivesAmount(*reply.success);
  Logger::LogError(typeid(EndScreenController),
                   reply.error.error.empty() ? "No lives were granted" : reply.error.error);
}

void OnAdMobLivesRewarded(AdResult result, int amount) {
  // A video that was closed or failed asks the server for nothing.
  if (result != AdResult::Rewarded) return;
  const LogEventRequest request = LogEventRequest("V2_REWARD_LIVES").SetIntegrity().SetEventAttribute("AMOUNT", amount);
  AsRecord<ServerRewardLivesResponse>(request).Subscribe(Hub().UntilDestroyed(), OnRewardLivesSuccess, LogFailure);
}

Stream<AdResult> StartAd() {
  // The notice is a side effect on the way through: callers still get each result, but needn't
  // tell the player about a failure themselves. A closed video brings no notice.
  return AdmobManager::Instance()->StartAd().Do([](AdResult result) {
    if (result == AdResult::Failed) PopupText::ShowNotice("No video right now");
  });
}

// The scroll waits for the first sign that the shop's button has become active, and the stream
// then ends, which lets the queued task finish.
Stream<> GetOpenShopTaskObservables() {
  return HomeScreen::HomeScreenController::Instance()
      ->SwitchActiveButton(HomeScreen::ButtonType::Shop, 1)
      .First()
      .Do([] { Shop::ShopController::Instance()->ScrollTo(Shop::ShopView::SectionType::Lives); });
}

}  // namespace

void EndScreenController::OnNoLivesReplayCommand() {
  using namespace Constants::OutOfLives;
  RequestLivesForVideo(Header, Message, Amount);
}

void EndScreenController::RequestLivesForVideo(std::string header, std::string message, int amount) {
  // Drops the previous offer's handler, so an old watch command can't start a video for an old
  // amount.
  livesOffer.Clear();
  const ReactiveCommand<> watch;
  // Only the amount is captured, not the controller, so a video that ends after the screen is gone
  // still brings its lives.
  watch.Subscribe(livesOffer, [amount] {
    StartAd().Subscribe(Hub().UntilDestroyed(), [amount](AdResult result) { OnAdMobLivesRewarded(result, amount); });
  });
  PurchaseConfirmationPopup::Instance()->Display({.Header = std::move(header),
                                                  .Message = std::move(message),
                                                  .Icon = Hub().Portrait("LIVES"),
                                                  .OnPurchaseCommand = watch,
                                                  .ButtonText = "Watch",
                                                  .Lives = amount});
}

void EndScreenController::OnLivesAddClicked() {
  using Menu::NotEnoughPopup;
  // A second tap on the button replaces the first request, so one purchase isn't answered twice.
  shopOffer.Clear();
  NotEnoughPopup::Instance()->DisplayForExtraLives().First().Subscribe(
      shopOffer, [this](NotEnoughPopup::Result result) {
        // The order matters: the flag is raised only for Buy, as the test stops at the first true
        // part. Raised for a refusal, it would block replay and continue for good.
        if (result != NotEnoughPopup::Result::Buy || std::exchange(leaving, true)) return;
        Hub().SwitchToMenuMode();
        // The menu queues its own loading as it starts, and the shop has to open after that.
        Broker::Receive<MenuSceneStartingMessage>().First().DelayFrame(1).Subscribe(Hub().UntilDestroyed(), [] {
          // Uses nothing of this screen, which has given way to the menu by then.
          SplashScreenTaskManager::Instance()->EnqueueTask("Opening shop", GetOpenShopTaskObservables);
        });
      });
}

void EndScreenController::EarnClicked() {
  // Comes before the video is started, so that even an immediate result finds the view already
  // waiting.
  watchAdView->AdRequested();
  // Bound to the screen, unlike the grants: the result only changes the view, and the gift is
  // asked for later, when the player opens it.
  StartAd().Subscribe(UntilDestroyed(), [this](AdResult result) {
    switch (result) {
      case AdResult::Rewarded: return watchAdView->AdRewarded();
      case AdResult::Closed: return watchAdView->AdClosed();
      case AdResult::Failed: return watchAdView->AdRequestFailed();
    }
  });
}

void EndScreenController::OpenClicked() {
  watchAdView->GiftOpening();
  AudioManager::Instance()->PlayFX("PresentOpen");
  // The reply may find the screen destroyed, so the handlers hold this reference and test it
  // before use.
  const Ref self(this);
  const auto onReply = [self](const ServerRewardedVideoRewardResponse& reply) {
    // Without a screen the gift is credited straight away, with no popup, so the player still gets
    // it.
    self ? self->GetRewardedVideoResponse(reply.gift) : ChestPopupController::Credit(reply.gift);
  };
  const auto onError = [self](const Error& error) {
    LogFailure(error);
    // Logged in either case, but there is nobody to tell once the screen is gone.
    if (!self) return;
    self->watchAdView->GiftOpeningInterrupted();
    PopupText::ShowNotice("Please try again");
  };
  AsRecord<ServerRewardedVideoRewardResponse>(
      SetBuildVersionAndDevice(LogEventRequest("V2_GET_REWARDED_VIDEO_REWARD_EVT")))
      .Subscribe(Hub().UntilDestroyed(), onReply, onError);
}

void EndScreenController::GetRewardedVideoResponse(const ServerRewardItems& gift) {
  // A gift equal to a default one holds nothing. This is a reply without a reward, and the view
  // treats it differently from a request that failed.
  if (gift == ServerRewardItems()) return watchAdView->GiftOpeningFailed();
  watchAdView->GiftOpened();
  Logger::LogWarning(this, fmt::format("rewardItems {}", gift.goods.size()));
  ChestPopupController& popup = *ChestPopupController::Instance();
  popup.Display(gift);
  // Only the first closing counts, as the popup is shared and may be shown again for something
  // else.
  popup.Hidden().First().Subscribe(UntilDestroyed(), [this] {
    watchAdView->CleanupGift();
    AudioManager::Instance()->PlayFX("PresentFall");
  });
}

void EndScreenController::OnShareClicked() {
  // Taps are ignored until the flag is lowered, which happens after the whole share and not just
  // after the recording.
  if (std::exchange(sharingNow, true)) return;
  AudioManager::Instance()->PlayFX("CameraShutter");
  characterPreview->Record(kGifSeconds)
      .Subscribe(
          UntilDestroyed(), [this](const std::filesystem::path& path) { OnRecordCompleted(path); },
          [this](const Error& error) {
            // Lowered here as well, or a failed recording would leave the button dead.
            sharingNow = false;
            LogFailure(error);
            PopupText::ShowNotice("The clip couldn't be saved");
          });
}

void EndScreenController::OnRecordCompleted(const std::filesystem::path& path) {
  Logger::LogWarning(this, "mediaPath " + path.string());
  // Waits on the hub and holds its own copy of the path, so the file is removed even if the player
  // leaves while sharing.
  sharing->Share(path).WhenCompleted(Hub().UntilDestroyed(), [self = Ref(this), path] {
    Logger::LogWarning(typeid(EndScreenController), "--->>>OnRecordCompleted task completed!");
    std::error_code ignored;
    // This overload reports through the error code and doesn't throw; a file that can't be removed
    // is left, and the next recording writes over it.
    std::filesystem::remove(path, ignored);
    // Comes after the removal: the next clip has the same name, and would be deleted if it were
    // started earlier.
    if (self) self->sharingNow = false;
  });
}

}  // namespace Pelmar::EndScreen
