/*
 * Checks the baked sounds for completeness, loudness, clipping and clicks, and the sound sources'
 * parser for errors that name the line. Catalogue maps names to baked files, and Decode turns one
 * into samples by running oggdec, which therefore has to be installed. The tests on baked sounds
 * need baked content; the last one works on texts of its own.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "bake/core/Process.h"
#include "bake/sound/Score.h"
#include "bake/sound/SoundStep.h"
#include "bake/sound/Synth.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace {
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The baked files by sound name.
std::map<std::string, std::string> Catalogue() {
  const auto builtin = Files::BakedContentFolder() / "builtin";
  const Json catalogue = Json::Parse(Files::Read(builtin / "sounds/catalogue.json"));
  std::map<std::string, std::string> files;
  for (const Json& sound : catalogue["sounds"].Items()) {
    // A missing name or file field throws here rather than leaving a gap. If a name is listed
    // twice, the later file replaces the earlier.
    files[sound["name"].AsString().value()] = builtin / sound["file"].AsString().value();
  }
  return files;
}

Wave Decode(const std::string& file) {
  // In a WAV file with the plain 44-byte header the channel count is at byte 22 and the samples
  // follow the header. The samples are 16 bits wide, hence the division by two below.
  constexpr std::size_t kChannelsAt = 22, kSamplesAt = 44;
  const std::string wav = RunProgram({"oggdec", "--quiet", "--output", "-", file});
  Wave wave{.channels = wav.at(kChannelsAt), .samples = std::vector<float>((wav.size() - kSamplesAt) / 2)};
  const char* bytes = wav.data() + kSamplesAt;
  for (float& sample : wave.samples) {
    // The low byte comes first and must be made unsigned, or its sign would spill over the high
    // byte. Bytes 0x00 0x40 make 16384, which becomes 0.5.
    sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[0]) | bytes[1] << 8) / 32768.f;
    bytes += 2;
  }
  return wave;
}

/// A click is a step at the join that is steeper than the sound's own steps around it.
void ExpectSmoothJoin(const Wave& wave) {
  constexpr long kAround = 300;
  const long size = std::ssize(wave.samples);
  const auto stepAt = [&](long i) {
    // Indices wrap round the end, so step 0 runs from the last frame to the first, as when the
    // sound loops. Samples of one channel are wave.channels apart. The wave must have at least 301
    // frames, or the index would go below zero.
    return std::abs(wave.samples[(size + i) % size] - wave.samples[(size + i - wave.channels) % size]);
  };
  float join = 0, around = 0;
  for (long i = -kAround * wave.channels; i < kAround * wave.channels; ++i) {
    // The steps from 0 up to the channel count cross the join, one per channel; the 300 frames
    // before and the rest of those after serve as the measure.
    float& steepest = i >= 0 && i < wave.channels ? join : around;
    steepest = std::max(steepest, stepAt(i));
  }
  EXPECT_LE(join, around);
}

TEST(Sounds, EveryOneThatTheGameNamesIsBaked) {
  const auto catalogue = Catalogue();
  auto names = SplitAt(
      "Turn HomeScreen ButtonClick DEFAULT_CHARACTER_SOUND Crash PurchaseSmokeSound PresentOpen PresentFall OnSnow "
      "OnIce FinishLine CheckpointReached CheckpointMissed MONSTER_LIFE_LOSS Star1 Star2 Star3 ItemLevelUp "
      "StageUnlocked PlayerLevelUp ExpGained ShopGems ShopCoins EndRewardStep LevelUnlocked WheelSpin WheelRefund "
      "Error Coin Cake Marshmallow Ammo Freshsnow Sunbeach Starfall Boss",
      ' ');
  // Every rider has a voice of its own, under its short code.
  const Json economy = Json::Parse(Files::Read(Files::BakedContentFolder() / "rules/economy.json"));
  const auto& riders = economy["items"]["Character"]["goods"].Items();
  // An empty list would let the loop below pass without checking a voice.
  ASSERT_FALSE(riders.empty());
  for (const Json& rider : riders) names.push_back(rider["code"].AsString().value());
  for (const std::string& name : names) EXPECT_TRUE(catalogue.contains(name)) << name;
}

TEST(Sounds, AreEvenlyLoudAndFreeOfClippingAndClicks) {
  for (const auto& [name, file] : Catalogue()) {
    SCOPED_TRACE(name);
    const Wave wave = Decode(file);
    EXPECT_LT(wave.Peak(), 0.9f);
    // Music is told by its folder, since the names don't show it. Music and the two sliding sounds
    // are held to a smooth join, the others to a quiet end.
    if (file.find("/music/") != std::string::npos) {
      EXPECT_NEAR(wave.MeanLoudness(), -16, 0.5);
      ExpectSmoothJoin(wave);
    } else if (name == "OnSnow" || name == "OnIce") {
      EXPECT_NEAR(wave.MeanLoudness(), -27, 2);
      ExpectSmoothJoin(wave);
    } else {
      // A bare tick is too short to reach the common level.
      if (wave.Frames() > Wave::FramesIn(0.2)) EXPECT_NEAR(wave.TopLoudness(), -16, 3.5);
      // A sound that stops far from zero would end in a click.
      EXPECT_LT(std::abs(wave.samples.back()), 0.005f);
    }
  }
}

TEST(Sounds, TurnOpensWithSilenceAsItIsRestartedEveryFrame) {
  Wave wave = Decode(Catalogue().at("Turn"));
  // The cut comes before Peak, which would otherwise take in the loud part that follows.
  wave.samples.resize(Wave::FramesIn(0.1));
  EXPECT_LT(wave.Peak(), 0.001f);
}

TEST(Sounds, ABadSourceIsRefusedWithItsLine) {
  const auto read = [](const char* text) {
    for (const SoundSource& source : ParseSoundSources("bad.sound", text)) {
      // Some mistakes show only when a source is turned into a score or samples, so parsing alone
      // won't do. The casts to void give both branches one type.
      source.IsTune() ? void(ReadScore(source)) : void(Synthesize(source));
    }
  };
  for (const char* text : {"sound A\nkazoo for=1", "sound A\nsine for=1 pich=440", "sound A\nsine for=1e9 pitch=440",
                           "\nsound ../A\nsine for=1 pitch=440", "tune A tempo=100\nplay Missing"}) {
    EXPECT_THAT([&] { read(text); }, ThrowsMessage<Error>(HasSubstr("bad.sound:2"))) << text;
  }
}

}  // namespace
}  // namespace Pelmar::Bake
