/*
 * Puts together the long-lived objects around the scenes: the entry point, sound, shop, rider,
 * notices, screen mask and tutorial flows. BuildCoreScene gives each builder a child object of its
 * own. Things that are needed later or more than once, such as the state holder, a notice or a
 * hole in the mask, are not built here but handed over as functions that build them on a given
 * object.
 */
#include "engine/ui/Sprite.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/shell/EntryPoints.h"
#include "game/shell/flows/StandardFlow.h"
#include "game/shell/flows/TutorialFlowsManager.h"
#include "game/shell/flows/TutorialStage1Flow.h"
#include "game/shell/flows/TutorialStage2Flow.h"
#include "game/shell/flows/TutorialStage3Flow.h"
#include "game/shell/flows/TutorialStage4Flow.h"
#include "game/shell/mask/ScreenMask.h"
#include "game/state/PelmarBackendPlatform.h"
#include "game/state/StateHolder.h"
#include "game/store/ShopDataManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/StartGame.h"
#include "scenes/character/Catalogues.h"
#include "scenes/extras/ExtraScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/PlatedText.h"
#include "scenes/results/ResultsScenes.h"
#include "scenes/shell/AudioManagerTemplate.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shop/ShopScenes.h"
#include "scenes/social/SocialScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

// BuildEntryPoint only hands this function over, so the hub is made when the entry point calls it,
// not while the scene is being built.
IStateHolder& BuildStateHolder(GameObject& root) {
  root.name = "StateHolder";
  root.Add<StateHolderInstance>();
  root.Add<PelmarBackendPlatform>();
  auto& hub = root.Add<StateHolder>();
  hub.defaultUserpic = Sprite::Get("icons/userpic");
  FillCatalogues(hub.catalogues);
  BuildSocialServices(hub);
  return hub;
}

void BuildEntryPoint(GameObject& root) {
  auto& entry = root.Add<Core::EntryPoint>();
  // The cast goes by number, so the values of the launch option must agree with those of Mode.
  entry.mode = static_cast<Mode>(World::Get<LaunchOptions>().mode);
  entry.stateHolderTemplate = BuildStateHolder;
  entry.testRunStateHolderTemplate = BuildTestRunStateHolder;
}

void BuildCharacterManager(GameObject& root) {
  auto& manager = root.Add<ActiveCharacterManager>();
  manager.originObject = root.AddChild("Origin");
  manager.pivotPoint = root.AddChild("Pivot");
}

template <class Flow>
Flow& AddFlow(GameObject& flows) {
  GameObject& object = flows.AddChild(TypeName(typeid(Flow)));
  // Switched off before the flow is added, so that the flow is never on an active object while the
  // scene is being built.
  object.SetActive(false);
  return object.Add<Flow>();
}

void BuildFlows(GameObject& root) {
  auto& manager = root.Add<TutorialFlowsManager>();
  // A braced list is evaluated from left to right, so the child objects are created in the order
  // of the stages as well.
  manager.flows = {AddFlow<TutorialStage1Flow>(root), AddFlow<TutorialStage2Flow>(root),
                   AddFlow<TutorialStage3Flow>(root), AddFlow<TutorialStage4Flow>(root)};
  manager.standardFlow = AddFlow<StandardFlow>(root);
}

void BuildPopupTexts(GameObject& root) {
  FullCanvas(root, CanvasOrder::kNotice);
  auto& manager = Group(root, "Notices", At(0, 40, 700, 200)).Add<PopupText::PopupTextManager>();
  // It captures nothing and works only on the object it is given, so the manager can call it at
  // any later time and for any number of notices.
  manager.messageTemplate = [](GameObject& notice) -> PopupText::PopupTextMessage& {
    notice.name = "Notice";
    Sized(640, 200).ApplyTo(notice);
    auto& message = notice.Add<PopupText::PopupTextMessage>();
    message.text = PlatedText(notice, Fill(), Heading(48));
    return message;
  };
}

// Works for any hole type that has `image`, `fallbackSprite` and `rim`, so the plain hole and the
// one with a paw share one look.
template <class Hole>
Hole& BuildHole(GameObject& root) {
  root.name = "Hole";
  auto& hole = root.Add<Hole>();
  hole.image = root.Add<ShadeHole>();
  hole.fallbackSprite = Sprite::Get("ui/hole");
  hole.rim = Decal(root, "ui/hole_rim", Fill(), kYellow);
  // Negative insets make the rim reach 16 units beyond the hole on each side.
  hole.rim->Rectangle().Stretch(Insets::All(-16));
  return hole;
}

// Returns the base type, so that the function fits a template that yields a ScreenMaskHole.
ScreenMaskHole& BuildHoleWithPaw(GameObject& root) {
  auto& hole = BuildHole<ScreenMaskHoleWithPaw>(root);
  hole.paw = Picture(root, "mascot/paw", Sized(150, 170));
  // It hangs from a point above its tip, and so points at the hole's centre whichever way it is turned.
  hole.paw->Rectangle().SetPivot({0.5f, 1.2f});
  return hole;
}

void BuildScreenMask(GameObject& root) {
  FullCanvas(root, CanvasOrder::kScreenMask);
  root.Add<ScreenMaskInstance>();
  // Both inactive and at alpha 0, so that the first fade starts from nothing instead of flashing
  // the mask.
  CanvasGroup& group = Hidden(FadingGroup(root, "Mask"));
  group.alpha = 0;
  auto& mask = group.Object().Add<ScreenMask>();
  mask.background = group.Object().Add<Shade>();
  mask.holeTemplate = BuildHole<ScreenMaskHole>;
  mask.holeWithPawTemplate = BuildHoleWithPaw;
  // The mask's own color and that of its background start out as the same dim at alpha 0.6. Change
  // them together.
  mask.background->color = mask.color = kDim.WithA(0.6f);
  group.Object().Add<ScreenMaskRaycastValidator>().screenMask = mask;
}

}  // namespace

void BuildCoreScene(GameObject& scene) {
  // First, so that the hub is there when the rest wakes.
  BuildEntryPoint(scene.AddChild("EntryPoint"));
  // The hub is looked up at each call and not now, so it doesn't have to exist while the scene is
  // being built.
  BuildAudioManager(scene.AddChild("AudioManager"), []() -> PlayerLocalData& { return Hub().LocalData(); });
  scene.AddChild("ShopDataManager").Add<ShopDataManager>();
  BuildCharacterManager(scene.AddChild("ActiveCharacterManager"));
  BuildStoreServices(scene.AddChild("StoreServices"));
  BuildSavedPictureCard(scene.AddChild("SavedPictureCard"));
  BuildPermissionSheet(scene.AddChild("PermissionSheet"));
  BuildPopupTexts(scene.AddChild("PopupTexts"));
  BuildScreenMask(scene.AddChild("ScreenMask"));
  BuildUpdatePrompt(scene.AddChild("UpdatePrompt"));
  BuildFlows(scene.AddChild("Flows"));
}

}  // namespace Pelmar::Scenes
