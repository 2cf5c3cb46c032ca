/*
 * Builds the two kinds of line that lie across the track. A private builder makes what they share:
 * the flat strip, its text and its sparkles, all wired into a DistanceProjector on the root. The
 * two public builders then place the text, upright and high or flat on the snow. The text starts
 * empty, and the returned projector is the handle through which it is filled later.
 */
#include "scenes/run/hud/DistanceLines.h"

#include "engine/render/Shapes.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "game/character/ActiveCharacterManager.h"
#include "scenes/kit/Theme.h"

namespace Pelmar::Scenes {
namespace {

constexpr float kTrackWidth = 24;

/// Keeps a sign from filling the screen as the camera passes under it.
class ShrinkWhenNear final : public Component {
  // Sets the whole scale anew from the distance to the rider's pivot along z: full from 20 ahead,
  // 0.25 at 5 ahead, and nothing at or behind the pivot. A sign with this component can't keep a
  // scale of its own.
  void LateUpdate() override {
    constexpr float kFullSizeFrom = 20;
    const float ahead = Object().Position().z - ActiveCharacterManager::Instance()->PivotPointPosition().z;
    Object().SetLocalScale(std::clamp(ahead / kFullSizeFrom, 0.0f, 1.0f));
  }
};

DistanceProjector& BuildLine(GameObject& root, float fontSize) {
  root.name = "Distance line";
  root.Add<MeshRenderer>(Shapes::Plane({kTrackWidth, 1.2f}), LineMaterial(Color::Hex(0xFFB400)));
  auto& line = root.Add<DistanceProjector>();
  line.LineText = root.AddChild("Text").Add<WorldText>("", fontSize);
  line.LineText->style = Kit::Title(96).style;
  line.LineText->color = Kit::kYellow;
  line.Particles = root.AddChild("Sparkles");
  // Sparkles rise over the full width of the track. At 22 a second, each living 1.3 seconds, about
  // 29 are in the air at once.
  line.Particles->Add<ParticleSystem>(ParticleSettings{.prewarm = true,
                                                       .rate = 22,
                                                       .box = {kTrackWidth, 0, 1},
                                                       .spread = 8,
                                                       .speed = {1.2f, 2.4f},
                                                       .lifetime = 1.3f,
                                                       .size = {0.35f, 0.7f},
                                                       .spin = {-90, 90},
                                                       .startColor = Color::Hex(0xFFC21F),
                                                       .fadeIn = 0.15f,
                                                       .texture = Sprite::Get("particles/star")->GetTexture()});
  return line;
}

}  // namespace

Material LineMaterial(Color tint) { return Material::Sprite(Sprite::Get("ui/track_line")->GetTexture(), tint); }

DistanceProjector& BuildStarLine(GameObject& root) {
  DistanceProjector& line = BuildLine(root, 2.4f);
  GameObject& sign = line.LineText->Object();
  sign.SetLocalPosition({0, 4.6f, 0});
  sign.Add<ShrinkWhenNear>();
  return line;
}

DistanceProjector& BuildSkipLine(GameObject& root) {
  DistanceProjector& line = BuildLine(root, 1);
  GameObject& sign = line.LineText->Object();
  // Laid flat by the quarter turn about x and lifted 0.1 to stay off the strip. Its own y then
  // runs along the track, so the stretch of 1.8 makes up for the low angle from which it is read.
  sign.SetLocalPosition({0, 0.1f, 4.6f});
  sign.SetLocalEulerAngles({90, 0, 0});
  sign.SetLocalScale({1, 1.8f, 1});
  return line;
}

}  // namespace Pelmar::Scenes
