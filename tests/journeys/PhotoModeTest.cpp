/*
 * Drives the AR photo screen through scripted touches in a 270x480 window, from the camera
 * question to the way back to the menu. The fixture brings each test to the permission question;
 * the test then allows the camera, or denies it and grants it later from outside. What happened is
 * read from the scene's preview character, from the texts on screen and from the files in the
 * application's folders.
 */
#include "Journey.h"
#include "base/Files.h"
#include "engine/assets/Image.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/extras/ar/ARController.h"
#include "game/menu/endscreen/EndScreenCharacterPreview.h"
#include "game/state/IStateHolder.h"
#include "services/permissions/PermissionQuestion.h"

namespace Pelmar::Testing {
namespace {

class PhotoMode : public Journey {
 protected:
  void SetUp() override {
    Start("--account veteran --size 270x480");
    AskForIt();
  }

  void AskForIt() { Play("until scene Menu \n wait 1 \n tap object CharactersTab \n wait 1 \n tap object ARButton"); }
  void Enter() { Play("wait 0.5 \n tap object PermissionAllowButton \n until scene AR"); }
  void Deny() { Play("wait 0.5 \n tap object PermissionDenyButton \n wait 1 \n until scene Menu 0"); }
  // Grants the camera without a touch on the question, so a yes can arrive after the player has
  // already denied it on screen.
  static void GrantFromOutside() { World::Get<Services::PermissionQuestion>().Grant(Services::Permissions::kCamera); }
  // Null until the rider has been placed, so tests also use it as a yes or no. The controller is
  // dereferenced unchecked, so the AR scene must be active.
  static CharacterSetupScript* Rider() { return ActiveScene().GetInChildren<AR::ARController>()->preview->Character(); }

  static std::vector<std::filesystem::path> Photos(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(place)) {
      // The prefix holds the window size from SetUp and a date from the 1st to the 9th of January
      // 2026. With another size or date the list would be empty.
      if (entry.path().filename().string().starts_with("img_270x480_2026-01-0")) photos.push_back(entry.path());
    }
    return photos;
  }
};

TEST_F(PhotoMode, PlacesDressesPhotographsSharesAndReturnsToTheCharacters) {
  Enter();
  Player().SetEquippedAccessory(Constants::HatSlot, "CLOTHING_HAT_VIKING");
  Play("until text \"Tap to place Duvir\" \n press 0.5 0.6 \n move 0.55 0.6 \n move 0.6 0.6 \n release \n wait 0.5");
  EXPECT_FALSE(Rider()) << "a drag only looks around";
  Play("tap 0.5 0.6 \n wait 1");
  ASSERT_TRUE(Rider());
  EXPECT_FALSE(Shows("Tap to place"));
  EXPECT_EQ(Rider()->HeadwearSlot->ChildCount(), 1);
  // The second tap on the floor comes while the hat is off and must not bring it back. EQUIP then
  // has to give one hat, not two.
  Play("tap text UNEQUIP \n wait 0.2 \n tap 0.4 0.6 \n wait 0.5");
  EXPECT_EQ(Rider()->HeadwearSlot->ChildCount(), 0);
  Play("tap text EQUIP \n wait 0.2");
  EXPECT_EQ(Rider()->HeadwearSlot->ChildCount(), 1);

  Play("tap object CameraButton \n wait 1 \n tap object PhotoShareButton \n wait 5");
  const Folders& folders = World::Get<Application>().folders;
  ASSERT_EQ(Photos(folders.data).size(), 1u);
  EXPECT_EQ(Image::Load(Photos(folders.data)[0]).height, 480);
  EXPECT_EQ(Photos(folders.pictures).size(), 2u) << "the gallery's copy and the shared one";

  Play("tap object PhotoCloseButton \n tap object BackButton \n until scene Menu \n wait 1");
  // No answer to the permission question is played here: the earlier yes must still hold.
  Play("tap object ARButton \n until scene AR 5");
}

TEST_F(PhotoMode, TheFloorHintWaitsForTheFloorAndEndsWithTheScene) {
  Enter();
  Play("press 0.5 0.2 \n move 0.5 0.3 \n move 0.5 0.8 \n release \n wait 3 \n tap 0.5 0.8 \n wait 0.5");
  EXPECT_TRUE(Shows("Point the device towards flat ground"));
  EXPECT_FALSE(Rider());
  Play("tap object BackButton \n until scene Menu \n wait 1");
  EXPECT_FALSE(Shows("Point the device"));
}

TEST_F(PhotoMode, APhotoThatCannotBeWrittenIsReportedAndNotOffered) {
  Enter();
  for (int second = 0; second < 3; ++second) {
    // A directory with something in it takes the place of the photo's file, so that file can't be
    // written. It is made anew at each half-second step, since the name may have changed by the
    // time the photo is taken in the middle step.
    std::filesystem::create_directories(AR::ARController::ScreenShotName(270, 480) / "in the way");
    Play(second == 1 ? "tap object CameraButton \n wait 0.5" : "wait 0.5");
  }
  EXPECT_TRUE(Shows("The photo couldn't be saved."));
  Refused("tap object PhotoShareButton");
}

TEST_F(PhotoMode, ALateYesEntersOnce) {
  Deny();
  Play("tap object ARButton");
  Deny();
  GrantFromOutside();
  Play("until scene AR 5");
  // The question was denied twice, so two requests could react to the one grant. A second entry
  // would replace the scene held here, and the Ref would be empty three seconds later.
  const Ref<GameObject> scene = ActiveScene();
  Play("wait 3");
  EXPECT_TRUE(scene);
}

TEST_F(PhotoMode, ALateYesLeavesARunAlone) {
  Deny();
  Play("play LEVEL_FRESHSNOW_1_DLC");
  GrantFromOutside();
  Play("wait 2 \n until scene Run 0");
}

}  // namespace
}  // namespace Pelmar::Testing
