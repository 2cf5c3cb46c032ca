/*
 * Leads the user from finding a floor to placing the rider, toggles its equipment, and takes,
 * saves and shares photos. `popupTextDisposable` holds the hint of the moment, or the timer that
 * is yet to show the first one, so each stage can replace or cancel what the last one left.
 * `LastMediaElementPath` carries the saved photo from `KeepPhoto` to `ShareMedia`. Leaving goes
 * through the splash screen's task queue, which puts the switch to the characters behind the
 * menu's own loading.
 */
#include "game/extras/ar/ARController.h"

#include <fmt/chrono.h>

#include "base/Files.h"
#include "engine/host/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/RichText.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/framework/BackendRequests.h"
#include "game/menu/endscreen/EndScreenCharacterPreview.h"
#include "game/menu/home/HomeScreenController.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/SplashScreenTaskManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/IStateHolder.h"
#include "game/store/ShopDataManager.h"
#include "services/share/MediaSharing.h"

namespace Pelmar::AR {
namespace {

constexpr float kSecondsBeforeFloorHint = 2;
constexpr float kNoticeSeconds = 2;
constexpr std::uint32_t kGuideBit = 1u << ARController::kGuideLayer;

}  // namespace

Routine ARController::SetUp() {
  backButton->Clicked().Subscribe(UntilDestroyed(), [this] { OnBackClicked(); });
  equipButton->Clicked().Subscribe(UntilDestroyed(), [this] { OnEquipClicked(); });
  cameraButton->Clicked().Subscribe(UntilDestroyed(), [this] { OnCameraClicked(); });
  co_await NextFrame();
  ActiveCharacterManager::Instance()->Reset();
  // A floor found within the two seconds clears the bag and this timer with it, so the hint
  // appears only when the search takes longer.
  Rx::Timer(kSecondsBeforeFloorHint).Subscribe(popupTextDisposable, [this] {
    ShowHint("Point the device towards flat ground");
  });
  planeFinder->AutomaticHitTest().First().Subscribe(UntilDestroyed(), [this] { OnAutomaticHit(); });
}

void ARController::ShowHint(std::string text) {
  popupTextDisposable.Clear();
  popupTextDisposable.Add(PopupText::PopupTextManager::Instance()->DisplayAndStay(std::move(text), 0, 0));
}

void ARController::OnAutomaticHit() {
  const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(Player().LastPlayedCharacter());
  // Escaping keeps characters in a name from being read as markup; without an item the text falls
  // back to general words.
  ShowHint("Tap to place " + (item ? RichText::Escape(item->Name) : "your rider"));
}

void ARController::SetCharacterVisible() {
  popupTextDisposable.Clear();
  preview->Display({}, EndScreen::EndScreenCharacterPreview::Animation::Idle);
  // The equip button may have been used before the rider was placed, so the current choice is
  // applied here.
  ApplyEquipment();
}

void ARController::OnEquipClicked() {
  equipped = !equipped;
  ApplyEquipment();
  equipButtonText->text = equipped ? "UNEQUIP" : "EQUIP";
}

void ARController::ApplyEquipment() { equipped ? preview->Equip() : preview->Unequip(); }

void ARController::OnCameraClicked() {
  // The guides have to be gone before the camera renders and come back after the capture, so the
  // photo is taken in the next `PostRender` and not at once. Only the guide bit changes; the
  // camera's other layers stay as they are.
  arCamera->cullingMask &= ~kGuideBit;
  arCamera->PostRender().First().Subscribe(UntilDestroyed(), [this] {
    const Image photo = arCamera->Capture();
    arCamera->cullingMask |= kGuideBit;
    AudioManager::Instance()->PlayFX("CameraShutter");
    KeepPhoto(photo);
  });
}

void ARController::KeepPhoto(const Image& photo) {
  const std::filesystem::path file = ScreenShotName(photo.width, photo.height);
  try {
    photo.Save(file, Image::Alpha::Drop);
  } catch (const Files::Error& error) {
    Logger::LogWarning(this, error.what());
    PopupText::ShowNotice("The photo couldn't be saved.", kNoticeSeconds);
    // The earlier path is kept, so sharing still offers the last photo that was saved.
    return;
  }
  // Bound to the hub and not to this object, so that the end of this controller doesn't cancel the
  // copy to the gallery.
  sharing->SaveToGallery(file).Subscribe(Hub().UntilDestroyed(), [] {});
  LastMediaElementPath = file;
  PreviewImg->sprite = Sprite::FromTexture(std::make_shared<Texture>(photo));
  PreviewPanel->SetActive(true);
}

std::filesystem::path ARController::ScreenShotName(int width, int height) {
  const std::tm now = fmt::localtime(static_cast<std::time_t>(Time::Wall()));
  return World::Get<Application>().folders.data / fmt::format("img_{}x{}_{:%Y-%m-%d_%H-%M-%S}.png", width, height, now);
}

void ARController::ShareMedia() {
  // Empty until a first photo has been saved.
  if (LastMediaElementPath.empty()) return;
  sharing->Share(LastMediaElementPath, "Pelmar!").Subscribe(Hub().UntilDestroyed(), [] {});
  BackendClient().Send(SetBuildVersionAndDevice(LogEventRequest("V2_ARSHARE_EVT")), [](const LogEventResponse&) {});
}

void ARController::OnBackClicked() {
  // `std::exchange` sets the flag and returns its old value, so the first press passes and later
  // ones stop here.
  if (std::exchange(leaving, true)) return;
  Hub().SwitchToMenuMode();
  // The menu queues its own loading as it starts, and that ends by showing the map: the switch has to come after.
  SplashScreenTaskManager::Instance()->EnqueueTask({}, [] {
    // Queued from inside a running task and some frames later, this lands behind what the menu has
    // queued by then; queued directly, it could run first and be overridden by the map.
    return Rx::AfterFrames().Do(
        [] { SplashScreenTaskManager::Instance()->EnqueueTask({}, CreateSwitchToCharactersObservable); });
  });
}

Stream<> ARController::CreateSwitchToCharactersObservable() {
  HomeScreen::HomeScreenController::Instance()->SwitchActiveButton(HomeScreen::ButtonType::Characters);
  return {};
}

}  // namespace Pelmar::AR
