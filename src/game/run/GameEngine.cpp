/*
 * Takes the scene from loading to leaving. Start fills the track and creates the rider, and once
 * the rider is there a run that was asked for begins. The run ends through one of three paths,
 * which share the `ended` flag so that the first one wins: with an end screen, with a restart, or
 * straight back to the menu. The first two play the rider's ending through InternalEndRun, and all
 * three report the result through EndRunRequest. Other parts of the scene hear of the run through
 * broker messages. The unloadLevelOnDestroy flag decides whether the level outlives the scene.
 */
#include "game/run/GameEngine.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterSetupScript.h"
#include "game/character/RagdollMe.h"
#include "game/character/SnowTrail.h"
#include "game/framework/utils/RxExtensions.h"
#include "game/levels/LevelDescriptor.h"
#include "game/menu/endscreen/EndScreenController.h"
#include "game/menu/popuptext/PopupTextManager.h"
#include "game/menu/prompts/RateUsController.h"
#include "game/run/Messages.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/run/camera/EndCameraEffect.h"
#include "game/run/camera/ParalaxEffect.h"
#include "game/run/hud/AbstractLevelUI.h"
#include "game/run/hud/CommonGameUIController.h"
#include "game/run/pause/PauseManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/flows/Messages.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar {
namespace {

constexpr float kMusicFadeSeconds = 3;
constexpr float kSecondsAfterEnding = 0.5f;
/// How long the player is kept waiting for the run's report. The request itself stays queued.
constexpr float kReplyPatienceSeconds = 5;

// Takes for granted that the manager exists; OnDestroy, which may run after it has gone, asks for
// the instance itself.
ActiveCharacterManager& Characters() { return *ActiveCharacterManager::Instance(); }

/// The result's name is the headline of the run's end, so it stands out from the small notices.
std::string ResultNotice(LevelResultType result) {
  return result == LevelResultType::Success ? "<size=+52><color=#E1A826>Success</color></size>"
                                            : "<size=+52><color=#E15D9A>Fail</color></size>";
}

}  // namespace

void GameEngine::Awake() {
  BehaviourSingleton::Awake();
  track = Object().AddChild("Track");
}

void GameEngine::Start() {
  // Must come before PopulateLevel, which reads the hub's loaded level.
  if (overrideLevel) Hub().InitializeLoadedLevelFromDescriptor(Instantiate(overrideLevel));
  PopulateLevel();
  Characters().CreateCharacter().WhenCompleted(UntilDestroyed(), [this] { FinishSetUp(); });
}

void GameEngine::FinishSetUp() {
  setupDone = true;
  PlayerLocalData& settings = Hub().LocalData();
  // Reaches the segments alive at a change; later ones get the tier from SpawnSegment.
  settings.EyeCandy.Subscribe(UntilDestroyed(), [this](EyeCandy tier) {
    for (const auto& segment : aliveSegments) segment->SetupEyeCandy(tier);
  });
  settings.IsGod.Subscribe(UntilDestroyed(), [this](bool isGod) {
    for (const auto& segment : aliveSegments) segment->SetupGodMode(isGod);
  });
  settings.ShowTriggers.Subscribe(UntilDestroyed(), [this](bool shown) {
    for (const auto& segment : aliveSegments) segment->SetupTriggers(shown);
  });
  RenderSystem& renderer = World::Get<RenderSystem>();
  renderer.showShadows = settings.ShowShadows.Value();
  renderer.WarmUp();
  AudioManager::Instance()->PlayMenuMusic(Constants::HomeScreenMusic);
  // Makes good a StartRun that came too early. setupDone is already true here, so the call goes
  // through this time.
  if (std::exchange(startWanted, false)) StartRun();
}

void GameEngine::LateUpdate() {
  // Against the track, so that the drop of a skip doesn't carry the mountains off.
  if (setupDone) paralaxScript->UpdateParalaxLayers({autoCam->Object().Position().x - xoffset, 0});
}

void GameEngine::StartRun() {
  // Without a level PopulateLevel has built no track, and after an ending Running is false again,
  // so `ended` is what bars a second run.
  if (Running || ended || !level) return;
  if (!setupDone) {
    startWanted = true;
    return;
  }
  logger.LogWarning("StartRun " + level->ToString());
  CommonGameUIController::Instance()->Display();
  StartCharacter();
  RunStatistics::Instance().StartRun();
  StartLevelMusic();
  deathCameraEffect->Init();
  finishCameraEffect->Init();
  if (const auto display = levelUIDescriptor[level->LevelType()]) {
    levelSpecificUI = Instantiate(display, Object());
    levelSpecificUI->Display();
  }

  level->StartRun().Subscribe(UntilDestroyed(),
                              [](const LevelResult& result) { Broker::Publish(EndRunMessage{result}); });
  Broker::Receive<Run::LevelTerminatedMessage>().Subscribe(UntilDestroyed(), [this] { TerminatedEndRun(); });
  Broker::Receive<Run::SkipDistanceMessage>().Subscribe(
      UntilDestroyed(), [this](const Run::SkipDistanceMessage& message) { OnSkipDistance(message); });
  Running = true;
  Broker::Publish<Run::GameStartedMessage>();
}

void GameEngine::StartCharacter() {
  const Map::Level* entry = CatalogueEntry();
  const float speed = Hub().PlayerSpeed();
  Characters().MaxSpeedModifierFactor = entry && entry->Squish ? entry->Squish->Apply(speed) : speed;
  Characters().SetTurnSpeed(Hub().PlayerControl());
  Characters().BoostModifier = Hub().PlayerBoost();
  Characters().StartGame();
  // Spray and grooves are made for snow, with its blue shades.
  if (!entry || entry->HumpsColor() == Color::White()) return;
  const CharacterSetupScript& rider = *Characters().Character();
  auto sprays = rider.PlayerTrail->Object().GetAllInChildren<ParticleSystem>();
  // The crash spray is reached through the ragdoll and added to the list by hand, so that it gets
  // the same colours.
  sprays.push_back(rider.RagdollMeScript->crashTrail->groundParticle.Get());
  for (ParticleSystem* spray : sprays) {
    // The second colour lies 60% of the way to white: a channel of 0.5 becomes 0.8.
    spray->settings.colors = {entry->HumpsColor(), Math::Lerp(entry->HumpsColor(), Color::White(), 0.6f)};
  }
  constexpr Color kGrooveShade{0.6f, 0.42f, 0.4f, 0.35f};
  // Inactive grooves are included, or one switched on later would keep its snow shade.
  for (TrailRenderer* groove : rider.PlayerTrail->Object().GetAllInChildren<TrailRenderer>(Inactive::Include)) {
    groove->GetMaterial().color = entry->HumpsColor() * kGrooveShade;
  }
}

// Needs `level` to be set; StartRun and PopulateLevel check it before they get here.
const Map::Level* GameEngine::CatalogueEntry() const {
  const auto selector = Hub().LevelSelector();
  return selector ? selector->TryGetLevel(level->LevelShortcode).get() : nullptr;
}

// A named track is looked for among the built-in sounds first and then in the level's bundle. If
// neither has it, the music that is playing goes on.
void GameEngine::StartLevelMusic() {
  AudioManager& audio = *AudioManager::Instance();
  if (level->MusicClipName.empty()) {
    const AudioClipPtr usual = audio.TryGetDefaultLevelTrack(level->LevelType());
    audio.PlayAudioTrackMain(usual ? usual : audio.FallbackLevelTrack(), kMusicFadeSeconds);
  } else if (const AudioElement* builtIn = audio.TryGetFx(level->MusicClipName)) {
    audio.PlayAudioTrackMain(builtIn->clip, kMusicFadeSeconds);
  } else {
    LoadLevelMusicTrackFromAssetBundle(level->MusicClipName);
  }
}

void GameEngine::LoadLevelMusicTrackFromAssetBundle(const std::string& name) {
  const BundlePtr bundle = Hub().LoadedLevel()->Bundle;
  if (!bundle) return;
  const auto load = bundle->LoadAsync<AudioClip>(name + ".ogg");
  // The callback comes later, so it holds its own copy of the name and keeps the load alive to
  // read its asset.
  AsAsyncOperationSafeObservable(load).Subscribe(UntilDestroyed(), [this, load, name] {
    logger.Log("LoadLevelMusicTrackFromAssetBundle");
    if (!load->asset) return logger.LogFormat("Clip {0} not found", name);
    logger.Log("Clip loaded");
    AudioManager::Instance()->PlayAudioTrackMain(load->asset, kMusicFadeSeconds);
  });
}

bool GameEngine::GetBoostStatus() const { return Characters().Boosting(); }

void GameEngine::EndRun(const LevelResult& levelResult, DisplayOptions endScreenDisplayOptions) {
  // The flag is set and tested in one step, so a second call returns before it touches anything.
  if (std::exchange(ended, true)) return;
  const Stream<> ending = InternalEndRun(levelResult);
  // Zip waits for the slower of the two: if the rider's ending takes 2.5 seconds in all, a quick
  // reply opens the screen then, and a silent backend after 5.
  Rx::Zip(ending, EndRunRequest(levelResult))
      .Subscribe(UntilDestroyed(), [this, endScreenDisplayOptions](const std::tuple<Unit, EndRunRequestResult>& both) {
        EndRunSuccess(get<1>(both), endScreenDisplayOptions);
        endScreenOpened.OnNext(endScreenDisplayOptions);
      });
}

void GameEngine::EndRunAndRestart(const LevelResult& levelResult) {
  if (std::exchange(ended, true)) return;
  EndRunRequest(levelResult);
  InternalEndRun(levelResult).Subscribe(UntilDestroyed(), [this] {
    Characters().Reset();
    Restart();
  });
}

Stream<> GameEngine::InternalEndRun(const LevelResult& levelResult) {
  // OnDestroy looks at Running, so clearing it here keeps the statistics from being ended twice.
  Running = false;
  CommonGameUIController::Instance()->Hide();
  autoCam->ToggleEagleEye(true);
  (levelResult.IsDead ? deathCameraEffect : finishCameraEffect)->Run();
  RunStatistics::Instance().EndRun();
  ShowResult(levelResult.Result);
  return (levelResult.IsDead ? Characters().KillMe() : Characters().Retard()).Delay(kSecondsAfterEnding);
}

void GameEngine::ShowResult(LevelResultType result) {
  // A crash while the pause menu fades in is told once the menu has closed, not over it.
  const auto pause = PauseManager::Instance();
  if (!pause || !pause->IsPaused()) {
    PopupText::ShowNotice(ResultNotice(result));
    return;
  }
  // First limits this to one notice, even if the player pauses again.
  Broker::Receive<Run::GamePauseMessage>()
      .Where([](const Run::GamePauseMessage& message) { return !message.IsPaused; })
      .First()
      .Subscribe(UntilDestroyed(), [result] { PopupText::ShowNotice(ResultNotice(result)); });
}

Stream<GameEngine::EndRunRequestResult> GameEngine::EndRunRequest(const LevelResult& levelResult) {
  // A run that waits for the backend shows what it won by itself; its reply is applied when it comes. A run that
  // the backend refused won nothing.
  EndRunRequestResult unjudged;
  unjudged.EndScreenModeData.stars = level ? level->StarsWon(levelResult) : 0;
  // The order of the steps tells refusal from silence. An error from the hub becomes a default
  // result at the first Catch, before Timeout. A timeout goes on to the second Catch, whose empty
  // stream lets Concat supply `unjudged`. First then drops `unjudged` when a reply or a refusal
  // has already come.
  return Hub()
      .EndRun(GetCurSegmentName(), levelResult)
      .Select([](const ServerRunEndResponse& reply) {
        return EndRunRequestResult{reply.showRateUs, reply.endScreenModeData};
      })
      .Catch([](const Error&) { return Rx::Return<EndRunRequestResult>(); })
      .Timeout(kReplyPatienceSeconds)
      .Catch([](const Error&) { return Stream<EndRunRequestResult>(); })
      .Concat(Rx::Return(unjudged))
      .First();
}

std::string GameEngine::GetCurSegmentName() const {
  const std::string name = aliveSegments.empty() ? "default" : aliveSegments.front()->Object().name;
  constexpr std::string_view kCopyMark = "(clone";
  // Finds the mark in either case: "Ridge(Clone)" gives "SEGMENT_Ridge". Without a mark the search
  // returns the end and the whole name is kept. The letter is an unsigned char because tolower is
  // undefined for negative values other than EOF.
  const auto mark = std::search(name.begin(), name.end(), kCopyMark.begin(), kCopyMark.end(),
                                [](unsigned char letter, char wanted) { return std::tolower(letter) == wanted; });
  return "SEGMENT_" + std::string(name.begin(), mark);
}

void GameEngine::EndRunSuccess(const EndRunRequestResult& result, DisplayOptions options) {
  if (const auto rateUs = RateUs::RateUsController::Instance(); rateUs && result.RateUs) rateUs->Display();
  if (levelSpecificUI) levelSpecificUI->Hide();
  Characters().Reset();
  if (const auto screen = EndScreen::EndScreenController::Instance())
    screen->Display(result.EndScreenModeData, options);
}

void GameEngine::Restart() {
  // Clearing the flag keeps OnDestroy from unloading the level, which the new scene needs, and
  // makes a second call do nothing.
  if (std::exchange(unloadLevelOnDestroy, false)) Hub().SwitchToRunMode();
}

// The short way out: no ending of the rider, no notice and no end screen. The menu comes with the
// reply, or after 5 seconds without one.
void GameEngine::TerminatedEndRun() {
  if (std::exchange(ended, true)) return;
  Running = false;
  RunStatistics::Instance().EndRun();
  const LevelResult result = GetLevelFailResult();
  Characters().Reset();
  EndRunRequest(result).Subscribe(UntilDestroyed(), [] { Hub().SwitchToMenuMode(); });
}

LevelResult GameEngine::GetLevelFailResult() const {
  const RunStatistics& run = RunStatistics::Instance();
  return {LevelResultType::Fail, level->MainObjective().Value(), run.DistancePassed().Value(), run.Duration().Value(),
          false};
}

void GameEngine::OnDestroy() {
  if (level) level->Reset();
  if (Running) RunStatistics::Instance().EndRun();
  // The paths that end a run reset the rider themselves, so this is for a scene left without an
  // ending.
  if (const auto characters = ActiveCharacterManager::Instance(); characters && !ended) characters->Reset();
  const auto hub = StateHolderInstance::Instance();
  if (hub && unloadLevelOnDestroy) hub->UnloadLoadedLevelUnderSplashScreen();
}

}  // namespace Pelmar
