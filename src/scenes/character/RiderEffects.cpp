/*
 * Builds the particle systems and ground tracks that follow a rider. The Add functions create
 * child objects, set their look and hand references to the component that uses them: the
 * animation, a TrailController or a SnowTrail. The snow spray and the custom trail are returned
 * inactive, so the caller's side has to wake them. The crash spray stays active, but its systems
 * are told not to play on their own.
 */
#include "scenes/character/RiderEffects.h"

#include "engine/assets/AssetSource.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "game/character/CharacterAnimationThirdPerson.h"
#include "game/character/SnowTrail.h"
#include "game/character/TrailController.h"

namespace Pelmar::Scenes {
namespace {

/// Spray needs some shade in it to be seen against snow.
const std::vector<Color> kSnow{Color::White(), Color::White(), Color::Bytes(222, 238, 255),
                               Color::Bytes(196, 222, 252)};
constexpr Color kGroove{0.25f, 0.36f, 0.72f, 0.3f};
// Half the distance between the ski tracks, which lie at x -0.14 and 0.14.
constexpr float kSkiOffset = 0.14f;

TexturePtr Picture(const std::string& name) {
  return AssetSource::Builtin().Load<Texture>("art/particles/" + name + ".png");
}

// The position is relative to `parent`, so the emitter moves along with it. The returned reference
// is to a component of the new child and lasts as long as that child.
ParticleSystem& AddParticles(GameObject& parent, std::string name, Vec3 at, ParticleSettings settings) {
  GameObject& object = parent.AddChild(std::move(name));
  object.SetLocalPosition(at);
  return object.Add<ParticleSystem>(std::move(settings));
}

TrailRenderer& AddTrack(GameObject& parent, float x, float width) {
  GameObject& object = parent.AddChild("Track");
  // Relative to the spray, which itself sits at {0, 0.05, -0.35}. Together that is 0.03 above the
  // rider's origin and 0.05 behind it, so a track starts under the rider although the spray starts
  // further back.
  object.SetLocalPosition({x, -0.02f, 0.3f});
  auto& track = object.Add<TrailRenderer>();
  track.width = width;
  track.endWidth = 1.3f;
  track.lifetime = 1.6f;
  // Sorts the groove before effects of order 0, so that spray is drawn over it.
  track.sortingOrder = -1;
  track.GetMaterial().color = kGroove;
  track.GetMaterial().texture = Picture("trail");
  return track;
}

}  // namespace

GameObject& AddSnowSpray(GameObject& parent, CharacterAnimationThirdPerson& animation) {
  // The rate counts distance and not time: 10 units of riding give 35 puffs, and a rider who
  // stands still gives none.
  GameObject& spray = AddParticles(parent, "Snow Spray", {0, 0.05f, -0.35f},
                                   {.ratePerDistance = 3.5f,
                                    .box = {0.4f, 0, 0.1f},
                                    .direction = {0, 1, -0.3f},
                                    .spread = 50,
                                    .speed = {0.8f, 2.2f},
                                    .inheritVelocity = 0.7f,
                                    .lifetime = {0.25f, 0.45f},
                                    .gravity = 0.5f,
                                    .drag = 1,
                                    .size = {0.1f, 0.22f},
                                    .endSize = 1.8f,
                                    .colors = kSnow,
                                    .fadeOut = 0.6f,
                                    .texture = Picture("puff")})
                          .Object();
  // A child of the spray, so it sleeps and wakes with it. Its offset adds to that of the spray and
  // places it 0.2 behind the rider. No rate is set here, since `animation` drives it.
  animation.carveSpray = AddParticles(spray, "Carve Spray", {0, 0, 0.15f},
                                      {.box = {0.2f, 0, 0.7f},
                                       .spread = 22,
                                       .speed = {2.5f, 7},
                                       .inheritVelocity = 0.8f,
                                       .lifetime = {0.3f, 0.55f},
                                       .gravity = 0.9f,
                                       .drag = 1.5f,
                                       .size = {0.1f, 0.3f},
                                       .endSize = 2.2f,
                                       .spin = {-120, 120},
                                       .colors = kSnow,
                                       .fadeOut = 0.6f,
                                       .texture = Picture("puff")});
  // The braces evaluate from left to right, so the track at negative x is both created and listed
  // first. With a width of 0.17 the tracks cover 0.055 to 0.225 on either side, which leaves a gap
  // of 0.11 between them.
  animation.skiTracks = {AddTrack(spray, -kSkiOffset, 0.17f), AddTrack(spray, kSkiOffset, 0.17f)};
  // One wide track in the middle, from -0.25 to 0.25, a little wider than both ski tracks
  // together.
  animation.boardTrack = AddTrack(spray, 0, 0.5f);
  // One switch covers the carving spray and the tracks too, as they are all below this object.
  spray.SetActive(false);
  return spray;
}

GameObject& AddCustomTrail(GameObject& parent) {
  GameObject& object = parent.AddChild("Custom Trail");
  auto& trail = object.Add<TrailController>();
  // The glitter leaves `playOnAwake` at its default, while the boost and the ice turn it off.
  // Waking the object therefore doesn't start those two, which wait for the controller that holds
  // them.
  trail.PlayerTrail = AddParticles(object, "Glitter", {0, 0.15f, -0.4f},
                                   {.ratePerDistance = 0.7f,
                                    .box = {0.6f, 0.2f, 0},
                                    .speed = {0.5f, 1.5f},
                                    .inheritVelocity = 0.7f,
                                    .lifetime = {0.3f, 0.55f},
                                    .size = {0.1f, 0.2f},
                                    .endSize = 0.3f,
                                    .colors = {Color::White(), Color::Bytes(62, 215, 255)},
                                    .texture = Picture("spark")});
  // Thrown backwards while keeping 0.68 of the rider's speed. At a speed of 10 a star carries 6.8
  // forwards, less 1 to 2.5 of its own when thrown straight back, so it drops behind at 4.2 to
  // 5.7. A much lower share would leave the stars out of sight almost at once.
  trail.PlayerBoost = AddParticles(object, "Boost", {0, 0.45f, -0.3f},
                                   {.playOnAwake = false,
                                    .ratePerDistance = 4,
                                    .burst = 10,
                                    .box = {0.6f, 0.6f, 0},
                                    .direction = -kForward,
                                    .spread = 70,
                                    .speed = {1, 2.5f},
                                    .inheritVelocity = 0.68f,
                                    .lifetime = {0.3f, 0.5f},
                                    .size = {0.2f, 0.38f},
                                    .endSize = 0.3f,
                                    .spin = {-300, 300},
                                    .colors = {Color::Bytes(255, 208, 58), Color::Bytes(255, 110, 170),
                                               Color::Bytes(62, 215, 255), Color::Bytes(127, 231, 154)},
                                    .texture = Picture("star")});
  // The shards fly up to 60 degrees off their direction and are pulled down by full gravity,
  // unlike the glitter and the boost, which set none.
  trail.PlayerOnIce = AddParticles(object, "Ice", {0, 0.05f, -0.2f},
                                   {.playOnAwake = false,
                                    .ratePerDistance = 3,
                                    .spread = 60,
                                    .speed = {1.5f, 3.5f},
                                    .inheritVelocity = 0.75f,
                                    .lifetime = {0.3f, 0.5f},
                                    .gravity = 1,
                                    .size = {0.1f, 0.2f},
                                    .spin = {-400, 400},
                                    .colors = {Color::White(), Color::Bytes(130, 220, 255)},
                                    .texture = Picture("shard")});
  object.SetActive(false);
  return object;
}

SnowTrail& AddCrashSpray(GameObject& hips) {
  // Sits on the hips so that it follows the tumbling body and not the upright controller. A burst
  // of 26 comes with 7 more for each unit travelled, so a slide of 3 units adds 21. The high drag
  // stops the puffs soon, which leaves a cloud behind the body.
  ParticleSystem& particles = AddParticles(hips, "Crash Spray", Vec3(0),
                                           {.playOnAwake = false,
                                            .duration = 2,
                                            .ratePerDistance = 7,
                                            .burst = 26,
                                            .box = Vec3(0.4f),
                                            .spread = 180,
                                            .speed = {1, 4},
                                            .inheritVelocity = 0.15f,
                                            .lifetime = {0.3f, 0.7f},
                                            .gravity = 0.3f,
                                            .drag = 3,
                                            .size = {0.14f, 0.34f},
                                            .endSize = 1.8f,
                                            .colors = kSnow,
                                            .fadeOut = 0.7f,
                                            .texture = Picture("puff")});
  // A single burst of 9, without loop or rate by distance. No field receives this system, so it
  // has to remain a child of the crash spray to be found.
  AddParticles(particles.Object(), "Stars", {0, 0.6f, 0},
               {.playOnAwake = false,
                .loop = false,
                .burst = 9,
                .spread = 100,
                .speed = {3, 6},
                .lifetime = {0.5f, 0.8f},
                .drag = 4,
                .size = {0.25f, 0.45f},
                .endSize = 0.5f,
                .spin = {-300, 300},
                .startColor = Color::Bytes(255, 208, 58),
                .texture = Picture("star")});
  // Shares the object of the particles it controls, so whoever holds the SnowTrail can also reach
  // the stars below it.
  auto& trail = particles.Object().Add<SnowTrail>();
  trail.groundParticle = particles;
  trail.CharRef = hips;
  return trail;
}

}  // namespace Pelmar::Scenes
