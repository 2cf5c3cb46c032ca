/*
 * Samples poses at intervals of game time, stamps them with the real clock, and plays them back by
 * blending the two frames around a moment. Play starts either Loop, which follows the real clock,
 * or Render, which advances by fixed video steps and then turns into Loop. Both share one
 * subscription, so starting one ends the other, and both report to the manager as they go.
 */
#include "game/extras/replay/Timeline.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/extras/replay/RecObjectManager.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/run/GameEngine.h"

namespace Pelmar {
namespace {

/// Seconds. Keeps rounding from costing a window its first sample or giving it a step too many.
constexpr double kSlack = 1e-5;
constexpr float kNanosecondsPerSecond = 1e9f;

/// Game seconds to the real one, as they went by between two samples.
float Pace(const Frame& cur, const Frame& next) {
  // A gap of 0.02 game seconds over 0.1 real seconds gives 0.2, a fifth of normal speed. The
  // frames must differ in real time; callers pass a pair with the current stamp before the second
  // one.
  return static_cast<float>((next.GameTime - cur.GameTime) / (next.TimeDelta - cur.TimeDelta));
}

}  // namespace

// Call it once, as it appends. Targets grows from body to body, pivot, hips, so the dummies must
// already hold a body and a pivot for the hips to land on index 2 in both lists.
void Timeline::Init(const CharacterRecordingReferece& rider) {
  LocalTargets = rider.GetLocalRecTargets();
  Targets.push_back(ActiveCharacterManager::Instance()->PivorPoint());
  Targets.push_back(rider.GetHips());
  ReplayDummys.push_back(rider.GetHips());
}

void Timeline::Recast(const CharacterRecordingReferece& standIn) {
  LocalTargets = standIn.GetLocalRecTargets();
  ReplayDummys.back() = standIn.GetHips();
}

void Timeline::AddFrame() {
  const auto gone = [](const Ref<GameObject>& target) { return !target || target->IsDoomed(); };
  // Skips the whole frame if one target is gone, so that index i means the same target in every
  // stored frame.
  if (std::any_of(Targets.begin(), Targets.end(), gone)) return;

  Frame& frame = Track.emplace_back();
  frame.TimeDelta = Time::Now(Clock::Real);
  frame.GameTime = Time::Now();
  frame.IsBoosting = recorder->engine->GetBoostStatus();
  frame.HasCrashed = recorder->crashed;
  for (const Ref<GameObject>& target : Targets) {
    frame.Positions.push_back(target->Position());
    frame.Rotations.push_back(target->Rotation());
  }
  frame.LocalPositions.reserve(LocalTargets.size());
  frame.LocalRotations.reserve(LocalTargets.size());
  for (const Ref<GameObject>& bone : LocalTargets) {
    frame.LocalPositions.push_back(bone->LocalPosition());
    frame.LocalRotations.push_back(bone->LocalRotation());
  }
  while (Track.size() > QueueLength) Track.pop_front();
}

void Timeline::StartRecording(float interval) {
  CheckRoutines();
  CurAccuracy = interval;
  AddFrame();
  sampling = StartRoutine(Sample());
}

Routine Timeline::Sample() {
  recording = true;
  while (recording) {
    co_await EndOfFrame();  // only now have the animator and the ragdoll both had their say
    AddFrame();
    // The interval is read anew for each wait, so ChangeAccuracy takes effect after the current
    // one. At 0.5 seconds the 150 samples kept by default reach back at least 75 seconds of game
    // time, at 0.02 at least 3.
    co_await Seconds(CurAccuracy);
  }
}

void Timeline::StopRecording() {
  logger.Log("StopRecording");
  recording = false;
  sampling.Dispose();
  // Closes the track at the moment of stopping. ExternallyAddFrame would do nothing here, as the
  // flag is already off.
  AddFrame();
}

void Timeline::ExternallyAddFrame() {
  if (recording) AddFrame();
}

void Timeline::CheckRoutines() {
  CheckRecording();
  CheckReplay();
}

void Timeline::CheckRecording() {
  if (recording) StopRecording();
}

void Timeline::CheckReplay() {
  if (replaying) StopReplayClip();
}

// With the newest frame at 20 and a ReplayTime of 7, a frame at 12.9 is skipped and one at 13 is
// the start. An empty track gives 0, which is no valid index, so Window tests for that first.
std::size_t Timeline::FindStartingFrame() {
  ReplayTime = std::max(ReplayTime, 0.f);
  std::size_t index = 0;
  while (index < Track.size() && Track.back().TimeDelta - Track[index].TimeDelta > ReplayTime + kSlack) ++index;
  return index;
}

double Timeline::Window() { return Track.empty() ? 0 : Track.back().TimeDelta - Track[FindStartingFrame()].TimeDelta; }

std::vector<Frame> Timeline::CopyWindow() {
  // The routines keep their own copy across frames, so frames dropped from Track meanwhile don't
  // shift their indices.
  return {Track.begin() + static_cast<std::ptrdiff_t>(FindStartingFrame()), Track.end()};
}

void Timeline::RecImplementation(const Frame& cur, const Frame& next, float t) {
  for (std::size_t i = 0; i < cur.Positions.size(); ++i) {
    if (i >= ReplayDummys.size() || !ReplayDummys[i]) {
      logger.LogError(fmt::format("MissingReferenceException {}", i));
      continue;
    }
    ReplayDummys[i]->SetRotation(Math::Lerp(cur.Rotations[i], next.Rotations[i], t));
    ReplayDummys[i]->SetPosition(Math::Lerp(cur.Positions[i], next.Positions[i], t));
  }
  for (std::size_t i = 0; i < std::min(LocalTargets.size(), cur.LocalPositions.size()); ++i) {
    if (!LocalTargets[i]) continue;
    LocalTargets[i]->SetLocalRotation(Math::Lerp(cur.LocalRotations[i], next.LocalRotations[i], t));
    LocalTargets[i]->SetLocalPosition(Math::Lerp(cur.LocalPositions[i], next.LocalPositions[i], t));
  }
}

void Timeline::Show(const Frame& cur, const Frame& next, double stamp) {
  recObjMan->Replay(static_cast<float>(stamp));
  recorder->RecBoost(cur.IsBoosting);
  // Between frames at 10.0 and 10.5 the stamp 10.1 gives 0.2.
  RecImplementation(cur, next, static_cast<float>((stamp - cur.TimeDelta) / (next.TimeDelta - cur.TimeDelta)));
  // Takes the flag of the later frame, so the dummy goes down on the way into the first crashed
  // sample and not one sample late.
  recorder->RecCrash(next.HasCrashed);
}

void Timeline::Play(Routine routine) {
  StopReplayClip();
  // A window longer than the slack means at least two frames at different times, which both
  // routines rely on when they read the frame after the current one.
  if (Window() > kSlack) playing = StartRoutine(std::move(routine));
}

void Timeline::ReplayClip(RecordingManager& rec) {
  recorder = rec;
  recObjMan = rec.RecObjMan;
  Play(Loop());
}

void Timeline::StopReplayClip() {
  replaying = false;
  playing.Dispose();
}

Routine Timeline::Loop() {
  replaying = true;
  const std::vector<Frame> clip = CopyWindow();
  const double start = clip.front().TimeDelta;
  recObjMan->StartReplay();
  while (replaying) {
    // Maps the real clock onto the clip: if the clip starts at 40 and the pass at 100, the offset
    // is 60 and the clock's 102.5 shows moment 42.5.
    const double offset = Time::Now(Clock::Real) - start;
    recorder->Restart(static_cast<float>(start));
    recObjMan->ResetTracks();
    std::size_t current = 0;
    for (int step = 0; replaying; ++step) {
      const double stamp = Time::Now(Clock::Real) - offset;
      // Leaving before the last stamp is reached also keeps the search below from running past the
      // last frame.
      if (stamp >= clip.back().TimeDelta) break;
      if (step == 1) recorder->ResetTrail();
      while (clip[current + 1].TimeDelta <= stamp) ++current;
      Show(clip[current], clip[current + 1], stamp);
      recorder->SetPace(Pace(clip[current], clip[current + 1]));
      co_await EndOfFrame();
    }
  }
}

void Timeline::RecReplayClip(RecordingManager& rec) {
  logger.Log("[EDITOR]: IF YOU WANT TO DISABLE REPLAY/GENERATION DO IT HERE");
  // Unlike ReplayClip this leaves recObjMan as it is, so that must have been set before.
  recorder = rec;
  Play(Render());
}

void Timeline::StopRecReplayEarly() { Play(Loop()); }

Routine Timeline::Render() {
  replaying = true;
  const std::vector<Frame> clip = CopyWindow();
  const double start = clip.front().TimeDelta, length = clip.back().TimeDelta - start;
  // Seven seconds at 30 fps give 210 steps; without the slack a length rounded slightly up would
  // give 211. The last step also stays short of the last frame.
  const int steps = static_cast<int>(std::ceil(fps * (length - kSlack)));
  const std::int64_t timeStep = std::llround(1 / fps * kNanosecondsPerSecond);
  recorder->StartingReplay();
  recorder->Restart(static_cast<float>(start));
  recObjMan->ResetTracks();
  logger.LogFormat("Total Frames {}", fps * length);
  logger.LogFormat("Total Time{}", length);

  float budget = 0, spent = 0;
  std::size_t current = 0;
  // Several video steps may share one game frame, and stepsInFrame counts them. With frames of
  // 0.02 seconds and a break of 0.03, the second step exceeds the budget, and the clock is asked
  // to run at 2 / 30 / 0.02, about 3.3 times the recorded pace.
  for (int step = 0, stepsInFrame = 1; step < steps; ++step, ++stepsInFrame) {
    const float frameTime = Time::Delta(Clock::Real);
    budget += frameTime;
    spent += frameTime;
    const double stamp = start + step / static_cast<double>(fps);
    if (step == 1) recorder->ResetTrail();
    while (clip[current + 1].TimeDelta <= stamp) ++current;
    Show(clip[current], clip[current + 1], stamp);
    recorder->RenderProgress = static_cast<float>(step + 1) / static_cast<float>(steps);
    recorder->Eof(step * timeStep, clip[current].Audio);
    if (budget <= RecordingBreak) continue;
    // Snow and movers go by the game's clock, which has to keep up with the video's.
    recorder->SetPace(Pace(clip[current], clip[current + 1]) * static_cast<float>(stepsInFrame) / fps / frameTime);
    co_await EndOfFrame();
    budget = 0;
    // The loop's own increment brings this back to 1 for the next step.
    stepsInFrame = 0;
  }
  replaying = false;
  recorder->EndReplay(spent);
  co_await EndOfFrame();
  // Runs inside the same routine, so StopReplayClip ends this loop as well.
  co_await Loop();
}

}  // namespace Pelmar
