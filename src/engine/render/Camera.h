#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets/Image.h"
#include "engine/core/Ray.h"
#include "engine/render/Atmosphere.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"

namespace Pelmar::Engine {

class RenderTexture;

/// Looks along its object's forward axis and draws what it sees onto the whole screen, or into a texture.
///
/// A viewport point runs from (0, 0) at the bottom left to (1, 1), a screen point is in interface units, and the z of
/// both is the distance ahead. Projections know nothing of the world's bend.
class Camera : public Component {
 public:
  /// What it starts from: the atmosphere's sky, `backgroundColor`, or what the cameras before it drew, with their
  /// depth (Nothing) or without.
  enum class Clear { Sky, Color, Depth, Nothing };
  static constexpr std::uint32_t kAllLayers = ~0u;

  /// The first enabled camera on an object tagged "MainCamera", or null.
  static Camera* Main();

  /// Of its texture or of the screen.
  Vec2 Pixels() const;
  Mat4 WorldToClip(float aspect) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ViewportToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// From the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// These come in every frame while it is enabled, whether or not the frame is drawn.
  Stream<Unit> PreCull() const { return preCull; }
  Stream<Unit> PreRender() const { return preRender; }
  Stream<Unit> PostRender() const { return postRender; }
  /// Draws now, and returns its target as it is after this camera. Blank where there is no GL.
  Image Capture() const;

  bool orthographic = false;
  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// Half the height that it shows.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 200;
  /// Lowest first. Those that draw into textures come before the others.
  int order = 0;
  /// A bit for each layer.
  std::uint32_t cullingMask = kAllLayers;
  Clear clear = Clear::Sky;
  Color backgroundColor = Color::Clear();
  std::shared_ptr<RenderTexture> targetTexture;
  /// How far ahead shadows reach: the less, the sharper. 0 for none.
  float shadowDistance = 48;
  /// For a camera that looks at one small thing: shadows only in a ball this far ahead, of this radius, in place of
  /// the one that reaches from the camera. They stay as sharp as `shadowDistance` makes them, from a smaller map.
  struct ShadowBall {
    float ahead = 0;
    float radius = 0;
  };
  std::optional<ShadowBall> shadowBall;
  /// Whether it sees the world's bend. An orthographic camera never does.
  bool bent = true;
  /// In place of the scene's Lighting.
  std::optional<Atmosphere> atmosphere;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;

  /// Half the width and height that it shows at this distance.
  Vec2 HalfExtent(float distance) const;

  Subject<> preCull;
  Subject<> preRender;
  Subject<> postRender;
};

}  // namespace Pelmar::Engine
