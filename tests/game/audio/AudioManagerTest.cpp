/*
 * Tests the audio service through the channels it keeps as child objects: which of them are
 * playing, with what clip and how loud. A test sets the stored settings, starts the service, asks
 * for sounds and lets time run, as fades need it. The service reads the same settings object that
 * the tests change, so a new volume or mute can be checked while it runs.
 */
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shell/audio/SoundEffect.h"
#include "game/state/PlayerLocalData.h"
#include "scenes/shell/AudioManagerTemplate.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

class AudioManagerTest : public WorldTest {
 protected:
  AudioManager& Build(GameObject& root) {
    return Scenes::BuildAudioManager(root, [this]() -> PlayerLocalData& { return settings; });
  }
  // Called by the tests themselves, so that they can first mute the settings, install an output or
  // add an effect while no service exists.
  void StartService() {
    audio = Instantiate([this](GameObject& root) -> AudioManager& { return Build(root); });
    Frames();
  }

  // The name must be a registered one, as the result is used without a check.
  AudioClipPtr Clip(const char* name) const { return audio->TryGetFx(name)->clip; }
  std::vector<AudioSource*> Playing() const {
    std::vector<AudioSource*> channels = audio->Object().GetAllInChildren<AudioSource>();
    std::erase_if(channels, [](AudioSource* channel) { return !channel->IsPlaying(); });
    return channels;
  }
  void ExpectOnly(const char* name, float volume) {
    // The assertion leaves only this helper, not the test, but it keeps the lines below from
    // indexing an empty list.
    ASSERT_EQ(Playing().size(), 1u) << name;
    EXPECT_EQ(Playing()[0]->clip, Clip(name)) << name;
    EXPECT_FLOAT_EQ(Playing()[0]->Volume(), volume) << name;
  }

  PlayerLocalData settings;
  Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, EffectsPlayByNameAtTheStoredVolume) {
  auto& output = World::Install<AudioSystem>(AudioOutput::Loopback);
  StartService();
  // Renders the output in memory and gives its highest sample, so a silent effect gives 0.
  const auto peakOf = [&](const char* name, bool isCharacter = false) {
    audio->PlayFX(name, isCharacter);
    Frames();
    return std::ranges::max(output.Render(2));
  };
  EXPECT_EQ(peakOf("CHARACTER_NOBODY"), 0);
  const float voice = peakOf("DEFAULT_CHARACTER_SOUND");
  EXPECT_GT(voice, 0.1f);
  settings.SoundVolume.Set(0.4f);
  // An unknown name is silent by itself, but as a character it falls back to the default voice. At
  // 0.4 that is half as loud as before, so the stored volume started at 0.8.
  EXPECT_NEAR(peakOf("CHARACTER_NOBODY", true), voice / 2, 0.001f);

  EXPECT_EQ(audio->TryGetFxDuration("OnSnow"), 4.f);
  EXPECT_FALSE(audio->TryGetFxDuration("Nothing"));
  EXPECT_EQ(audio->TryGetDefaultLevelTrack(LevelType::Boss), Clip("Boss"));
  EXPECT_FALSE(audio->TryGetDefaultLevelTrack(LevelType::Distance));
  EXPECT_EQ(audio->FallbackLevelTrack(), Clip("Freshsnow"));
}

TEST_F(AudioManagerTest, CrossFadesEndOnTheTuneAskedForLast) {
  StartService();
  audio->PlayMenuMusic("HomeScreen");
  RunFor(0.1);
  // Asking again for the tune that is already fading in must not start a second channel.
  audio->PlayMenuMusic("HomeScreen");
  ASSERT_EQ(Playing().size(), 1u);
  RunFor(1);
  ExpectOnly("HomeScreen", 0.5f);

  audio->PlayAudioTrackMain(Clip("Boss"), 3);
  RunFor(1.5);
  ASSERT_EQ(Playing().size(), 2u);
  // Halfway through a fade of 3 seconds, both tunes are at half the stored volume of 0.5.
  for (AudioSource* channel : Playing()) EXPECT_NEAR(channel->Volume(), 0.25, 0.01);

  settings.MusicVolume.Set(0.3f);
  // With the time scale at 0 the fade must still finish, so it can't depend on game time.
  Time::SetScale(0);
  audio->PlayMenuMusic("HomeScreen");
  RunFor(4);
  ExpectOnly("HomeScreen", 0.3f);
}

TEST_F(AudioManagerTest, PausedMusicComesBackAtTheStoredVolume) {
  StartService();
  audio->PlayMenuMusic("HomeScreen");
  audio->PauseMainAudioTrack(0.5f);
  RunFor(5);
  EXPECT_TRUE(Playing().empty());
  audio->ResumeMainAudioTrack(0.5f);
  RunFor(1);
  ExpectOnly("HomeScreen", 0.5f);
  // The tune played on for the 0.5 seconds of its fade-out, stood still while paused and has
  // played 1 second since.
  EXPECT_NEAR(Playing().at(0)->Position(), 1.5, 0.05);

  audio->PauseMainAudioTrack(0.5f);
  RunFor(0.2);
  // Resumed 0.2 seconds into a fade of 0.5: the fade-out that was under way must not win.
  audio->ResumeMainAudioTrack(0.5f);
  RunFor(1);
  ExpectOnly("HomeScreen", 0.5f);
}

TEST_F(AudioManagerTest, MutingSilencesEverythingAndIsStoredUnlessTemporary) {
  settings.MuteAllSounds.Set(true);
  StartService();
  audio->PlayMenuMusic("HomeScreen");
  audio->ButtonAudio();
  audio->PlayTurnSound();
  audio->PlaySurfaceSound("OnSnow");
  EXPECT_TRUE(Playing().empty());
  audio->ToggleMuteOnOff(false);
  EXPECT_FALSE(settings.MuteAllSounds.Value());

  audio->PlayAudioTrackMain(Clip("Boss"), 3);
  RunFor(1);
  // The second argument makes the mute temporary: it silences everything but leaves the stored
  // setting as it was.
  audio->ToggleMuteOnOff(true, true);
  EXPECT_TRUE(Playing().empty());
  EXPECT_FALSE(settings.MuteAllSounds.Value());
  // Asked for while muted, this tune is dropped, and "Boss" is what comes back.
  audio->PlayMenuMusic("HomeScreen");
  audio->ToggleMuteOnOff();
  RunFor(3);
  ExpectOnly("Boss", 0.5f);
}

TEST_F(AudioManagerTest, TheSurfaceLoopRunsOnUntilItsClipChanges) {
  StartService();
  audio->SetSurfaceSoundVolume(0.5f);
  audio->PlaySurfaceSound("OnIce");
  audio->SetPitch(0.3f);
  RunFor(4);
  audio->PlaySurfaceSound("OnIce");
  // The surface's own 0.5 times the stored 0.8.
  ExpectOnly("OnIce", 0.4f);
  // Asking for the same clip again lets the loop run on; a restart would have put the position
  // near 0.
  EXPECT_NEAR(Playing().at(0)->Position(), 1, 0.05);
  audio->PlaySurfaceSound("OnSnow");
  audio->SetSurfaceSoundPause(true);
  EXPECT_TRUE(Playing().empty());
  audio->SetSurfaceSoundPause(false);
  ExpectOnly("OnSnow", 0.4f);
  audio->StopSurfaceSound();
  EXPECT_TRUE(Playing().empty());
}

TEST_F(AudioManagerTest, AFaultyRegistryIsAnError) {
  // An element with only a name, then a registry with no elements: two errors are expected from
  // the pair.
  Instantiate([this](GameObject& root) { Build(root).AudioElements.push_back({"Coin"}); });
  Instantiate([this](GameObject& root) { Build(root).AudioElements.clear(); });
  expectedErrors = 2;
}

TEST_F(AudioManagerTest, ASoundEffectPlaysOnStartIfThereIsAService) {
  const auto addEffect = [this] {
    auto& effect = GameObject::Create().Add<SoundEffect>();
    effect.ClipName = "Bounce";
    effect.PlayOnStart = true;
    Frames();
  };
  addEffect();
  StartService();
  // An effect that started without a service stays silent and doesn't play late when one appears.
  EXPECT_TRUE(Playing().empty());
  addEffect();
  EXPECT_EQ(Playing().size(), 1u);
}

}  // namespace
}  // namespace Pelmar
