/*
 * Keeps one table of named particle effects and puts them on objects of the track. A name leads to
 * a picture and a set of particle settings: the settings make the particle system, and the picture
 * is loaded as its texture afterwards. Bursts take the same path through AddEffect, which also
 * adds the component that ends them. Sounds are separate and go by name straight to the audio
 * service.
 */
#include "scenes/run/track/TrackEffects.h"

#include <map>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Texture.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/run/props/Spawners.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar::Scenes {
namespace {

struct Effect {
  // The bare name of a picture: "star" is loaded from art/particles/star.png.
  const char* picture;
  ParticleSettings settings;
};

std::vector<Color> Palette(std::initializer_list<int> codes) {
  std::vector<Color> colors;
  for (const int code : codes) colors.push_back(Color::Hex(code));
  return colors;
}

/// Thrown up and down the slope, or the rider would leave it behind unseen.
Effect Sparkle(const char* picture, int count, std::vector<Color> colors) {
  return {picture,
          {.loop = false,
           .burst = count,
           .direction = {0, 0.55f, 1},
           .spread = 22,
           .speed = {11, 18},
           .lifetime = {0.35f, 0.6f},
           .gravity = 1,
           .drag = 1.5f,
           .size = {0.3f, 0.55f},
           .endSize = 0.4f,
           .spin = {-300, 300},
           .colors = std::move(colors)}};
}

// Speed and lifetime are upper ends, and the lower ends are half of them: Confetti(26, 5, 14, 1)
// throws 26 pieces at speeds from 7 to 14 that live from 0.5 to 1.
Effect Confetti(int count, float width, float speed, float lifetime) {
  return {"confetti",
          {.loop = false,
           .burst = count,
           .box = {width, 1, 2},
           .direction = {0, 1, 0.8f},
           .spread = 30,
           .speed = {speed / 2, speed},
           .lifetime = {lifetime / 2, lifetime},
           .gravity = 0.5f,
           .drag = 1.6f,
           .size = {0.25f, 0.42f},
           .spin = {-500, 500},
           .colors = Palette({0x3ED7FF, 0xE15D9A, 0xFFD23E, 0x7FE79A, 0xFF7A45})}};
}

// Size is an upper end too: "splash" passes 0.8, so its puffs start between 0.4 and 0.8.
Effect Cloud(int count, float size, Vec3 direction, std::vector<Color> colors) {
  return {"puff",
          {.loop = false,
           .burst = count,
           .box = {1.6f, 0.3f, 1},
           .direction = direction,
           .spread = 45,
           .speed = {5, 13},
           .lifetime = {0.5f, 0.9f},
           .gravity = 0.9f,
           .drag = 2,
           .size = {size / 2, size},
           .endSize = 1.7f,
           .spin = {-90, 90},
           .colors = std::move(colors),
           .fadeOut = 0.6f}};
}

// Built at the first call and const from then on. The entries made by Sparkle, Confetti and Cloud
// have a burst and don't loop, which is what AddEffect expects. "spray", "flames" and "glints" set
// a rate instead, by distance for the first two, and leave the loop setting alone, so they belong
// with AddParticles.
const std::map<std::string, Effect>& Effects() {
  static const std::map<std::string, Effect> effects{
      {"gold", Sparkle("star", 7, Palette({0xFFD23E, 0xFFB020, 0xFFF0A0}))},
      {"sweets", Sparkle("heart", 10, Palette({0xFF7DB8, 0xE15D9A, 0xFFC2DE}))},
      {"sparks", Sparkle("spark", 14, Palette({0xFF8A2E, 0xFFD23E, 0xFF5A3E}))},
      {"confetti", Confetti(26, 5, 14, 1)},
      {"celebration", Confetti(220, 18, 17, 3.5f)},
      {"powder", Cloud(18, 0.9f, {0, 0.8f, 1}, Palette({0xFFFFFF, 0xE6EEFA}))},
      {"splash", Cloud(30, 0.8f, {0, 1, 0.3f}, Palette({0xFFFFFF, 0x9FE0FF, 0x58B8F0}))},
      {"blast", Cloud(24, 1.8f, kUp, Palette({0xFFE070, 0xFF9A3E, 0xFF5A3E, 0xFFFFFF}))},
      {"spray",
       {"puff",
        {.ratePerDistance = 2,
         .box = {1.2f, 0, 0.4f},
         .spread = 60,
         .speed = {1, 3},
         .lifetime = {0.4f, 0.7f},
         .size = {0.5f, 0.9f},
         .endSize = 1.6f,
         .startColor = Color::Hex(0xEAF2FF, 0.8f)}}},
      {"flames",
       {"puff",
        {.ratePerDistance = 2.5f,
         .box = Vec3(0.5f),
         .spread = 180,
         .lifetime = {0.25f, 0.45f},
         .size = {0.8f, 1.4f},
         .endSize = 0.2f,
         .colors = Palette({0xFFE070, 0xFF9A3E, 0xFF5A3E})}}},
      {"glints",
       {"spark",
        {.rate = 8,
         .box = {6, 0.1f, 10},
         .speed = 0.3f,
         .lifetime = {0.5f, 0.9f},
         .size = {0.4f, 0.8f},
         .spin = {-90, 90},
         .fadeIn = 0.4f}}},
  };
  return effects;
}

}  // namespace

ParticleSystem& AddParticles(GameObject& object, const std::string& name) {
  const auto found = Effects().find(name);
  // Thrown before anything is added, so a wrong name leaves no half-made particle system behind.
  // The object's path tells which prop asked for it.
  if (found == Effects().end()) throw AssetError(object.Path() + ": no particles are called \"" + name + "\"");
  auto& particles = object.Add<ParticleSystem>(found->second.settings);
  // The table holds no textures, so building it loads no assets. Each system gets its texture
  // here, after it has been made from the settings.
  particles.settings.texture =
      AssetSource::Builtin().Load<Texture>(std::string("art/particles/") + found->second.picture + ".png");
  return particles;
}

void AddEffect(GameObject& object, const std::string& name) {
  // The object takes the effect's name before the lookup and so keeps it even if AddParticles
  // throws.
  object.name = name;
  AddParticles(object, name);
  object.Add<KillParticleSystem>();
}

void PlaySound(const std::string& name) {
  if (const auto audio = AudioManager::Instance()) audio->PlayFX(name);
}

}  // namespace Pelmar::Scenes
