/*
 * Reads a mountain's light, fog and snowfall from its "mountain.json", and makes the snowfall from
 * what was read. Light and fog entries that the file leaves out keep the defaults of Atmosphere,
 * so a file may name just what differs.
 */
#include "scenes/run/MountainLook.h"

#include "engine/render/particles/ParticleSystem.h"
#include "game/framework/loading/JsonFile.h"
#include "game/framework/loading/JsonValues.h"

namespace Pelmar::Scenes {

MountainLook MountainLook::Read(const AssetSource& source) {
  const Json json = ReadJsonFile(source, "mountain.json");
  MountainLook look;
  Atmosphere& air = look.atmosphere;
  air.towardsSun = ReadVec3(json["towardsSun"], air.towardsSun);
  air.sunlight = ReadColor(json["sunlight"], air.sunlight);
  air.skyFill = ReadColor(json["skyFill"], air.skyFill);
  air.groundFill = ReadColor(json["groundFill"], air.groundFill);
  air.fogColor = ReadColor(json["fogColor"], air.fogColor);
  air.fogStart = json["fogStart"].AsFloat().value_or(air.fogStart);
  air.fogEnd = json["fogEnd"].AsFloat().value_or(air.fogEnd);
  // No entry means no flakes, and AddWeather then adds nothing.
  look.flakes = json["flakes"].AsFloat().value_or(0);
  look.flakeColor = ReadColor(json["flakeColor"]);
  return look;
}

void AddWeather(GameObject& root, const MountainLook& look) {
  if (look.flakes <= 0) return;
  // 18 is half the box's depth of 36, so a box centred on the root starts at the parent's origin
  // and reaches ahead of it.
  root.SetLocalPosition({0, 5, 18});
  // With a lifetime of 2.5 s, a rate of 40 keeps about 100 flakes in the air. Prewarming has them
  // there from the first frame.
  root.Add<ParticleSystem>(ParticleSettings{.prewarm = true,
                                            .rate = look.flakes,
                                            .box = {16, 7, 36},
                                            .direction = {0, -1, 0},
                                            .speed = {0.6f, 1.4f},
                                            .lifetime = 2.5f,
                                            .size = {0.07f, 0.15f},
                                            .colors = {look.flakeColor}});
}

}  // namespace Pelmar::Scenes
