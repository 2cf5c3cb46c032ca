/*
 * Lists cameras with the render system while they are enabled, and converts points between world,
 * viewport and screen. The viewport conversions both rest on HalfExtent, the size of the view at a
 * distance, and the screen ones add only a scale by the interface's size. WorldToClip uses the
 * same lens fields but takes its aspect from the caller.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace Pelmar::Engine {

Camera* Camera::Main() {
  for (Camera* camera : World::Get<RenderSystem>().cameras) {
    if (camera->Object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { World::Get<RenderSystem>().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(World::Get<RenderSystem>().cameras, this); }

Image Camera::Capture() const { return World::Get<RenderSystem>().Capture(*this); }

Vec2 Camera::Pixels() const {
  return targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Screen::Pixels();
}

Mat4 Camera::WorldToClip(float aspect) const {
  const float halfWidth = orthographicSize * aspect;
  const Mat4 projection =
      orthographic ? glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip)
                   : glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
  // Takes the position away first, then turns by the inverse rotation. The object's scale plays no
  // part.
  return projection * glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Vec2 Camera::HalfExtent(float distance) const {
  const Vec2 pixels = Pixels();
  // At 60 degrees and a distance of 10 this is 10 x tan 30, about 5.77.
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * pixels.x / pixels.y, height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = Object().InverseTransformDirection(world - Object().Position());
  const Vec2 half = HalfExtent(local.z);
  // In perspective the half extent is zero at the camera itself, so the centre is returned instead
  // of dividing by it. Behind the camera it is negative, which mirrors x and y, so callers must
  // look at z too.
  return {half.y != 0 ? Vec2(local) / half * 0.5f + 0.5f : Vec2(0.5f), local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
  return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const { return point * Vec3(Screen::Size(), 1); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(Screen::Size(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorldPoint({point, nearClip});
  // Aiming from the near plane to the far one suits both projections: orthographic rays come out
  // parallel.
  return {origin, Math::Normalized(ScreenToWorldPoint({point, farClip}) - origin)};
}

}  // namespace Pelmar::Engine
