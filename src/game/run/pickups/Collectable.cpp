/*
 * Spins a pickup, takes it on contact and brings it back for replays. The player's touch sets
 * collected and leads to CollectItem, sound and burst; a recorded rider's touch repeats the burst
 * for an item that was collected. Hide only disables components, so that a rewind can enable them
 * again.
 */
#include "game/run/pickups/Collectable.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/framework/Logger.h"
#include "game/run/Layers.h"
#include "game/run/Messages.h"
#include "game/shell/audio/AudioManager.h"

namespace Pelmar {
namespace {

constexpr float kDegreesPerSecond = 100;
const Vec3 kBurstDrop{0, -1.2f, 0};

}  // namespace

void Collectable::Start() {
  colliderComp = Object().Get<Collider>();
  if (!colliderComp) Logger::LogWarning(this, "COLLIDER NOT FOUND FOR " + Object().name);
}

void Collectable::Update() {
  if (Rotate) Object().Rotate({0, kDegreesPerSecond * Time::Delta(), 0});
}

void Collectable::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.Object().tag;
  if (tag == Tags::kPlayer && !collected) {
    // Set before CollectItem, so that receivers of its message already see IsCollected as true.
    collected = true;
    CollectItem();
    if (const auto audio = AudioManager::Instance(); audio && !PickupSound.empty()) audio->PlayFX(PickupSound);
    Burst(Object().Position() + kBurstDrop);
    Hide();
  } else if (tag == Tags::kRecorded && collected) {
    ItemRecording(other.Object());
    Burst(Object().Position());
    Hide();
  }
}

void Collectable::CollectItem() { Broker::Publish(Run::CollectablePickedMessage{this}); }

void Collectable::Reset(float TimeIn) {
  // Expand multiplies the size, so setupReplay limits it to the first Reset; otherwise each replay
  // would enlarge the trigger further.
  if (!setupReplay && collected && colliderComp) Expand();
  setupReplay = true;
  // With CollectedTime 12, a replay from 15 hides the item at once, while one from 10 leaves it
  // for the recorded rider.
  if (CollectedTime > -1 && TimeIn > CollectedTime) Hide();
}

void Collectable::Burst(Vec3 position) const {
  for (const EffectTemplate& effect : DeathParticle) {
    Instantiate(
        [&](GameObject& root) {
          root.SetPosition(position);
          root.SetRotation(kNoRotation);
          effect(root);
        },
        Object().Scene());
  }
}

void Collectable::Hide() {
  if (Renderer* renderer = Object().Get<Renderer>()) renderer->SetEnabled(false);
  if (colliderComp) colliderComp->SetEnabled(false);
}

}  // namespace Pelmar
