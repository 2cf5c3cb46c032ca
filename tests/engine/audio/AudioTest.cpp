#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "base/Files.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OggDecoder.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr double kFrame = 0.02;

AudioClipPtr Baked(const char* file) {
  return FolderSource(Files::BakedContentFolder() / "builtin").Load<AudioClip>(file);
}

std::vector<float> Listen(AudioMixer& mixer, double seconds) {
  std::vector<float> heard;
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    mixer.Advance(kFrame);
    const std::vector<float> part = mixer.Render(kFrame);
    heard.insert(heard.end(), part.begin(), part.end());
  }
  return heard;
}

/// Leaves out the first frame, in which the device eases into a change.
float PeakOver(AudioMixer& mixer, double seconds) {
  Listen(mixer, kFrame);
  return std::ranges::max(Listen(mixer, seconds));
}

TEST(AudioClip, RefusesDamagedFilesByName) {
  const std::string good = *Baked("sounds/OnSnow.ogg")->Ogg();
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  const std::size_t lastPage = good.rfind("OggS");
  const std::string gap = good.substr(0, good.rfind("OggS", lastPage - 1)) + good.substr(lastPage);
  for (const std::string& bytes : {std::string(), std::string("RIFF"), good.substr(0, 40), good.substr(0, lastPage),
                                   good.substr(0, good.size() - 1), flipped, gap, good + good}) {
    EXPECT_THAT([&] { AudioClip("wind.ogg", bytes); }, ThrowsMessage<AssetError>(HasSubstr("wind.ogg")))
        << bytes.size();
  }
  EXPECT_THAT([] { Baked("nothing.ogg"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nothing.ogg")));
  EXPECT_FLOAT_EQ(AudioClip("wind.ogg", good).Length(), 4);
}

TEST(AudioClip, MusicFromAFolderIsInMemoryOnlyWhileItIsHeard) {
  for (const char* file : {"sounds/OnSnow.ogg", "music/Boss.ogg"}) {
    const AudioClipPtr clip = Baked(file);
    const bool music = std::string_view(file).starts_with("music");
    std::weak_ptr<const std::string> bytes = clip->Ogg();
    EXPECT_EQ(bytes.expired(), music) << file;
    AudioMixer mixer(AudioOutput::Loopback);
    const auto playing = mixer.Play(clip);
    Listen(mixer, kFrame);
    bytes = clip->Ogg();
    EXPECT_FALSE(bytes.expired()) << file;
    EXPECT_EQ(*bytes.lock(), Files::Read(Files::BakedContentFolder() / "builtin" / file));
  }
}

TEST(AudioMixer, PlaybacksEndOnTheSameFrameWithAndWithoutADevice) {
  for (const AudioOutput output : {AudioOutput::Silent, AudioOutput::Loopback}) {
    AudioMixer mixer(output);
    const auto fast = mixer.Play(Baked("sounds/OnSnow.ogg"));
    const auto looped = mixer.Play(fast->clip);
    fast->pitch = 2;
    looped->loop = true;
    mixer.Advance(9);
    mixer.Advance(1.75);
    mixer.SetPaused(true);
    mixer.Advance(9);
    mixer.SetPaused(false);
    EXPECT_FALSE(fast->ended);
    mixer.Advance(0.25);
    EXPECT_TRUE(fast->ended);
    mixer.Advance(3);
    EXPECT_FALSE(looped->ended);
    EXPECT_DOUBLE_EQ(looped->time, 1);
  }
}

TEST(AudioMixer, LoopsComeOutSampleForSampleAcrossTheirJoin) {
  for (const char* file : {"sounds/OnIce.ogg", "music/Boss.ogg"}) {
    AudioMixer mixer(AudioOutput::Loopback);
    const AudioClipPtr clip = Baked(file);
    mixer.Play(clip)->loop = true;
    const std::vector<float> heard = Listen(mixer, clip->Length() + 1);
    const auto samples = OggDecoder(file, *clip->Ogg()).Read(clip->Frames());
    ASSERT_GT(heard.size(), samples.size());
    float worst = 0;
    const std::size_t limiterDelay =
        std::ranges::find_if(heard, [](float level) { return level != 0; }) - heard.begin();
    for (std::size_t i = 0; i + limiterDelay < heard.size(); ++i) {
      worst = std::max(worst, std::abs(heard[i + limiterDelay] - samples[i % samples.size()] / 32768.f));
    }
    EXPECT_LT(worst, 0.001f) << file;
  }
}

TEST(AudioMixer, VolumesPausesAndStopsAreHeard) {
  AudioMixer mixer(AudioOutput::Loopback);
  const auto playback = mixer.Play(Baked("sounds/OnIce.ogg"));
  playback->loop = true;
  const float full = PeakOver(mixer, 3);
  EXPECT_GT(full, 0.05f);
  playback->volume = 0.5f;
  mixer.SetVolume(0.5f);
  EXPECT_NEAR(PeakOver(mixer, 3), full / 4, 0.001f);
  playback->paused = true;
  EXPECT_EQ(PeakOver(mixer, 0.2), 0);
  playback->paused = false;
  mixer.SetPaused(true);
  EXPECT_EQ(PeakOver(mixer, 0.2), 0);
  mixer.SetPaused(false);
  EXPECT_GT(PeakOver(mixer, 0.2), 0);
  playback->ended = true;
  EXPECT_EQ(PeakOver(mixer, 0.2), 0);
}

TEST(AudioMixer, ASlowFrameNeitherCutsAnEffectShortNorStopsTheMusic) {
  AudioMixer mixer(AudioOutput::Loopback);
  const auto effect = mixer.Play(Baked("sounds/Star1.ogg"));
  mixer.Advance(kFrame);
  mixer.Advance(5);
  EXPECT_TRUE(effect->ended);
  EXPECT_GT(PeakOver(mixer, 1), 0.1f);

  mixer.Play(Baked("music/Boss.ogg"));
  mixer.Advance(kFrame);
  EXPECT_EQ(mixer.Render(5).back(), 0);
  EXPECT_GT(PeakOver(mixer, 1), 0.1f);
}

TEST(AudioMixer, SurvivesMoreSoundsThanTheDeviceHasVoices) {
  AudioMixer mixer(AudioOutput::Loopback);
  const AudioClipPtr coin = Baked("sounds/Coin.ogg");
  for (int i = 0; i < 400; ++i) mixer.Play(coin);
  EXPECT_LE(PeakOver(mixer, 1), 1.01f);
  mixer.Play(coin);
  EXPECT_GT(PeakOver(mixer, 0.3), 0.1f);
}

using AudioSourceTest = WorldTest;

TEST_F(AudioSourceTest, PlaysOnRealTimeAndOneShotsOverlapItsClip) {
  auto& source = GameObject::Create().Add<AudioSource>();
  source.clip = Baked("sounds/Coin.ogg");
  Time::SetScale(0);
  source.PlayOneShot(Baked("sounds/OnIce.ogg"));
  source.Play();
  RunFor(0.2);
  EXPECT_NEAR(source.Position(), 0.2, 0.02);
  source.Play();
  EXPECT_EQ(source.Position(), 0);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  RunFor(5);
  source.UnPause();
  RunFor(2.7);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, FallsSilentWhenDisabledOrDestroyed) {
  auto& output = World::Install<AudioSystem>(AudioOutput::Loopback);
  const auto isHeard = [&] {
    Frames();
    output.Render(0.05);
    return std::ranges::max(output.Render(0.05)) > 0;
  };
  auto& source = GameObject::Create().Add<AudioSource>();
  source.clip = Baked("sounds/OnSnow.ogg");
  source.PlayOneShot(source.clip);
  EXPECT_TRUE(isHeard());
  source.SetEnabled(false);
  source.Play();
  EXPECT_FALSE(isHeard());
  source.playOnAwake = true;
  source.SetEnabled(true);
  EXPECT_TRUE(isHeard());
  Destroy(source.Object());
  Frames();
  EXPECT_FALSE(isHeard());
}

}  // namespace
}  // namespace Pelmar::Engine
