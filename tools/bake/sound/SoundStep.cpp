/*
 * Plans and runs the baking of sounds: one job for each source file, which renders and encodes its
 * sounds, and one job for the catalogue, which reads the headings of all files and renders
 * nothing. Render takes a tune through ReadScore and Perform and a recipe through Synthesize, then
 * loops or trims the wave and levels it last. Both kinds of job parse the files anew and build
 * their paths with BakedName, which keeps the catalogue in step with the files written.
 */
#include "bake/sound/SoundStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>

#include "bake/core/Process.h"
#include "bake/sound/Synth.h"
#include "base/Files.h"

namespace Pelmar::Bake {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr double kLoudness = -16;
constexpr float kCeiling = 0.75f;  // leaves room for the encoder's overshoot
constexpr double kMostSquash = 2;  // a click stays quieter than the rest rather than lose its snap
constexpr double kReverbTail = 4;
constexpr double kCutFade = 0.5;

bool IsMusic(const fs::path& file) { return file.parent_path().filename() == "music"; }

std::vector<SoundSource> ReadSources(const fs::path& file) {
  return ParseSoundSources(file.filename().string(), Files::Read(file));
}

/// Below builtin/.
std::string BakedName(const fs::path& file, const SoundSource& source) {
  return fmt::format("{}/{}.ogg", IsMusic(file) ? "music" : "sounds", source.Name());
}

// Pads a wave that is shorter than the cut with silence. The fade counts backward from the end,
// where the gain is 0, so the wave must hold at least kCutFade seconds; the least value Render
// accepts for "cut" sees to that.
void CutAt(double seconds, Wave& wave) {
  wave.samples.resize(Wave::FramesIn(seconds) * wave.channels);
  const std::size_t fade = Wave::FramesIn(kCutFade) * wave.channels;
  for (std::size_t i = 0; i < fade; ++i) wave.samples[wave.samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Level(const SoundLine& heading, bool loops, Wave& wave) {
  if (!(wave.Peak() > 0)) heading.Refuse("it is silent");
  const double change =
      heading.Number("loudness", kLoudness, -60, -6) - (loops ? wave.MeanLoudness() : wave.TopLoudness());
  // The cap leaves a peak of at most twice kCeiling, or 1.5, so Limit has to bring it down by no
  // more than half. With a peak of 1 and a wanted gain of 4, the gain becomes 1.5 and the sound
  // stays below its target loudness.
  wave.Scale(std::min(std::pow(10, change / 20), kMostSquash * kCeiling / wave.Peak()));
  wave.Limit(kCeiling);
}

Wave Render(const SoundSource& source, bool isMusic) {
  const SoundLine& heading = source.heading;
  // The heading is shared with BakeCatalogue, so the options used only there must be allowed here
  // as well.
  heading.AllowOnly(
      fmt::format("scale loudness essential levels fallback {}", source.IsTune() ? "tempo swing cut" : "room loop"));
  Wave wave;
  // An absent "loop" gives 0, meaning no loop. Tunes end up here with 0 too, since AllowOnly has
  // refused the option for them.
  double loop = heading.Number("loop", 0, 0.1, 60);
  if (source.IsTune()) {
    const Score score = ReadScore(source);
    wave = Perform(score);
    // The performance runs on past the last bar for its reverb; the loop length is that of the
    // written bars alone.
    if (isMusic) loop = score.Seconds();
    if (heading.Text("cut")) CutAt(heading.Number("cut", 0, kCutFade, 60), wave);
  } else {
    wave = Synthesize(source);
  }
  if (loop > 0) {
    wave.FoldIntoLoop(loop);
  } else {
    wave.TrimTail();
  }
  // Comes after folding or trimming, so that the loudness is measured on the samples that get
  // encoded.
  Level(heading, loop > 0, wave);
  return wave;
}

std::string EncodeOgg(const Wave& wave) {
  std::string pcm;
  for (const float sample : wave.samples) {
    // Samples go out as signed 16-bit numbers, low byte first, which is what oggenc expects of raw
    // input by default. A sample of 0.75 becomes 24575, or FF 5F.
    const long value = std::lround(sample * INT16_MAX);
    pcm += static_cast<char>(value);
    pcm += static_cast<char>(value >> 8);
  }
  // Without a fixed serial number, every bake would give other bytes.
  return RunProgram({"oggenc", "--quiet", "--raw", "--raw-chan", std::to_string(wave.channels), "--raw-rate",
                     std::to_string(Wave::kRate), "--quality", wave.channels == 1 ? "6" : "3", "--serial", "1", "-"},
                    pcm);
}

Outputs BakeFile(const fs::path& file) {
  Outputs outputs;
  for (const SoundSource& source : ReadSources(file)) {
    outputs["builtin/" + BakedName(file, source)] = EncodeOgg(Render(source, IsMusic(file)));
  }
  return outputs;
}

Outputs BakeCatalogue(const std::vector<fs::path>& files) {
  Json sounds = Json::Array(), levelTracks = Json::Object(), fallback;
  std::set<std::string> names;
  for (const fs::path& file : files) {
    for (const SoundSource& source : ReadSources(file)) {
      const SoundLine& heading = source.heading;
      // The set spans all files, so a tune and a sound may not share a name even though they are
      // written to different folders.
      if (!names.insert(source.Name()).second) heading.Refuse("that name is taken");
      sounds.Push(Json::Object{{"name", source.Name()},
                               {"file", BakedName(file, source)},
                               {"volumeScale", heading.Number("scale", 1, 0, 1)},
                               {"essential", heading.Number("essential", 0, 0, 1) > 0}});
      for (const std::string& kind : SplitAt(heading.Text("levels").value_or(""), ','))
        levelTracks.Set(kind, source.Name());
      // If several headings ask to be the fallback, the last one read wins.
      if (heading.Number("fallback", 0, 0, 1) > 0) fallback = source.Name();
    }
  }
  const Json catalogue =
      Json::Object{{"sounds", sounds}, {"defaultLevelTracks", levelTracks}, {"fallbackLevelTrack", fallback}};
  return {{"builtin/sounds/catalogue.json", catalogue.Dump(true)}};
}

std::vector<Job> Plan(const fs::path& content) {
  std::vector<fs::path> files;
  for (const char* folder : {"music", "sounds"}) {
    for (const char* extension : {".score", ".sound"}) {
      std::ranges::copy(FindSources(content / folder, extension), std::back_inserter(files));
    }
  }
  std::vector<Job> jobs;
  jobs.reserve(files.size() + 1);
  // The jobs outlive this function's locals, so each lambda holds its own copy of the paths.
  for (const fs::path& file : files)
    jobs.push_back({{file}, NameBelow(file, content), [file] { return BakeFile(file); }});
  // Lists every file as an input, because a change to any heading can alter the catalogue.
  if (!files.empty()) jobs.push_back({files, "catalogue", [files] { return BakeCatalogue(files); }});
  return jobs;
}

}  // namespace

Wave Perform(const Score& score) {
  // Without its sound font FluidSynth only warns, and plays on with whatever else it finds.
  if (!fs::exists(kSoundFont)) throw Error(fmt::format("{} is missing", kSoundFont));
  const ScratchFolder scratch;
  // Both files live in the scratch folder, so the output is read into memory before this function
  // returns. The empty configuration file given to FluidSynth keeps a machine's own settings out
  // of the result.
  WriteFile(scratch / "tune.mid", ToMidi(score, kReverbTail));
  // clang-format off
  RunProgram({"fluidsynth", "-n", "-i", "-q", "-f", "/dev/null",
              "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o", "synth.chorus.active=0",
              "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.35", "-o", "synth.reverb.level=0.7",
              "-r", std::to_string(Wave::kRate), "-T", "raw", "-O", "float", "-E", "cpu", "-F", scratch / "tune.raw",
              kSoundFont, scratch / "tune.mid"});
  // clang-format on
  const std::string raw = Files::Read(scratch / "tune.raw");
  // The size counts single floats, left and right in turn, and not frames.
  Wave wave{.channels = 2, .samples = std::vector<float>(raw.size() / sizeof(float))};
  if (wave.samples.empty()) throw Error("FluidSynth wrote nothing");
  std::memcpy(wave.samples.data(), raw.data(), wave.samples.size() * sizeof(float));
  return wave;
}

Step SoundStep() { return {.name = "sounds", .version = 1, .plan = Plan}; }

}  // namespace Pelmar::Bake
