/*
 * Dresses and poses the player's rider for the end screen, and films it for sharing. Display turns
 * the camera on, equips the last played rider with the chosen slots and starts an animation.
 * Record keeps a feed of camera frames going for the given time, then writes them out as one file
 * and restores the camera.
 */
#include "game/menu/endscreen/EndScreenCharacterPreview.h"

#include "base/Files.h"
#include "engine/assets/GifWriter.h"
#include "engine/assets/Image.h"
#include "engine/host/Application.h"
#include "engine/physics/puppet/PuppetRig.h"
#include "engine/render/Camera.h"
#include "game/character/CharacterSetupScript.h"
#include "game/framework/Logger.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/run/RunInstances.h"
#include "game/state/IStateHolder.h"

namespace Pelmar::EndScreen {

namespace {

constexpr float kGifFrameSeconds = 0.1f;
// Five rendered frames last 0.1 s at 50 frames a second, the rate at which the clip plays back as
// fast as it was filmed.
constexpr int kFramesPerGifFrame = 5;
constexpr char kGifName[] = "pelmar-ridge.gif";

}  // namespace

void EndScreenCharacterPreview::Display(Equipment equipment, Animation animation) {
  if (characterCamera) characterCamera->SetEnabled(true);
  if (const auto bend = WorldBendControllerInstance::Instance()) bend->SetEnabled(false);

  // A rider that the catalogue no longer has leaves the stage empty.
  const std::string rider = Player().LastPlayedCharacter();
  const std::vector<CharactersDescriptor>& catalogue = Hub().CharactersDescriptors();
  // Emptiness is tested first, as front() on an empty vector is undefined.
  if (!catalogue.empty() && catalogue.front().Item(rider)) metaCharacterSlot.Equip(rider);
  // By now the camera is on and the bend off, even when there is no rider to dress.
  if (!character) return;
  // A flag that is off skips the equipping, but takes nothing off that the rider already wears.
  if (equipment.Backpack) EquipAssigned(Constants::BackpackSlot);
  if (equipment.Glasses) EquipAssigned(Constants::GlassesSlot);
  if (equipment.Headwear) EquipAssigned(Constants::HatSlot);
  character->SetGearVisible(equipment.Gear);
  if (equipment.Gear) metaCharacterSlot.Equip(Constants::GearSlot, Player().Gear());

  switch (animation) {
    case Animation::Idle: return character->SetIdle(true);
    case Animation::Success: return character->PlayEndRunAnimation(true);
    case Animation::Fail:
      character->PuppetRigScript->mode = PuppetRig::Mode::Disabled;
      return character->PlayEndRunAnimation(false);
  }
  // Reached only by a value outside the enumeration, as each case returns.
  throw std::out_of_range("animation");
}

void EndScreenCharacterPreview::Hide() {
  // The world's bend is left alone here; EndScreenController::Hide turns it on again.
  if (characterCamera) characterCamera->SetEnabled(false);
}

void EndScreenCharacterPreview::EquipAssigned(const std::string& slot) {
  // An empty code means that nothing is assigned, and the slot is left as it is.
  if (const std::string code = Player().GetSlotContent(slot); !code.empty()) metaCharacterSlot.Equip(slot, code);
}

void EndScreenCharacterPreview::Equip() {
  if (!character) return;
  for (const char* slot : {Constants::HatSlot, Constants::GlassesSlot, Constants::BackpackSlot}) EquipAssigned(slot);
  metaCharacterSlot.Equip(Constants::GearSlot, Player().Gear());
}

void EndScreenCharacterPreview::Unequip() {
  if (character) metaCharacterSlot.Unequip();
}

void EndScreenCharacterPreview::SetCharacter(CharacterSetupScript* rider) { character = rider; }

void EndScreenCharacterPreview::SwapCharacter(CharacterSetupScript& characterSetup, GameObject* characterToDelete,
                                              bool) {
  if (characterToDelete) Destroy(*characterToDelete);
  // The ragdoll takes its pose as it wakes, so it sleeps through the move.
  GameObject& puppet = characterSetup.PuppetRigScript->Object();
  puppet.SetActive(false);
  characterSetup.Object().SetLocalPosition(Vec3(0));
  characterSetup.Object().SetLocalRotation(kNoRotation);
  characterSetup.Setup();
  puppet.SetActive(true);
}

Stream<std::filesystem::path> EndScreenCharacterPreview::Record(float duration) {
  const bool wasActive = shareCamera->Object().ActiveSelf();
  shareCamera->Object().SetActive(true);

  const Vec2 size = shareCamera->Pixels();
  const auto gif = std::make_shared<GifWriter>(static_cast<int>(size.x), static_cast<int>(size.y), kGifFrameSeconds);
  // Shared, as the callback goes on counting after this call has returned.
  const auto frames = std::make_shared<int>(0);
  const Subscription feed = shareCamera->PostRender().Subscribe(UntilDestroyed(), [this, gif, frames] {
    // The count is tested before it grows, so frames 0, 5, 10 and so on are kept, the very first
    // included.
    if ((*frames)++ % kFramesPerGifFrame == 0) gif->AddFrame(shareCamera->Capture());
  });

  const auto finish = [this, gif, feed, wasActive] {
    Logger::LogWarning(this, "Record completed");
    // The feed ends before the GIF is finished, so no frame can be added to a finished one.
    feed.Dispose();
    shareCamera->Object().SetActive(wasActive);
    // The name is fixed, so a new recording replaces the last. The end screen's share flag keeps
    // two from overlapping.
    std::filesystem::path file = World::Get<Application>().folders.cache / kGifName;
    Files::Save(file, gif->Finish());
    return file;
  };
  return RunFor(UntilDestroyed(), Rx::Timer(duration).Select(finish));
}

}  // namespace Pelmar::EndScreen
