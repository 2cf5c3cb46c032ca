/*
 * Sorts the colliders near the rider into hazards, prizes, ramps and ice, all flattened to
 * footprints seen from above. Each look empties these lists and fills them again, and only the
 * sightings last, because velocities come from comparing a collider's centre with that of an
 * earlier look. Classify picks the list for a collider, and AddHazard works out where a moving one
 * is going. Rivers and decks are only collected during the scan and become hazards at the end,
 * once all of them are known.
 */
#include "drive/rider/TrackView.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "game/framework/Constants.h"
#include "game/run/Layers.h"
#include "game/run/pickups/Checkpoint.h"
#include "game/run/pickups/Pickups.h"

namespace Pelmar::Drive {
namespace {

constexpr float kObjectiveWorth = 30;
constexpr float kCakeWorth = 4;
constexpr float kCoinWorth = 0.6f;
constexpr float kHeadroom = 1.6f;
/// Whatever is longer is the ground or a bank.
constexpr float kLongestProp = 20;

Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

// Half the sum is the centre and half the difference the half size, both without the height.
Footprint BoxOf(Vec3 low, Vec3 high) { return {Flat(low + high) / 2.f, Flat(high - low) / 2.f}; }

Footprint FootprintOf(Collider& collider, Vec3 low, Vec3 high) {
  const GameObject& object = collider.Object();
  Footprint print = BoxOf(low, high);
  // Within about 8 degrees of vertical. A box that leans more keeps its world bounds, since its
  // own sizes would no longer match its outline from above.
  const bool upright = object.Up().y > 0.99f;
  if (const auto* box = dynamic_cast<BoxCollider*>(&collider); box && upright) {
    print.half = Flat(box->size * glm::abs(object.Scale())) / 2.f;
    print.right = Flat(object.Right());
  } else if (dynamic_cast<SphereCollider*>(&collider) || (dynamic_cast<CapsuleCollider*>(&collider) && upright)) {
    print.radius = std::min(print.half.x, print.half.y);
    // The rounding is added outside the box, so it has to come off the half size. A sphere ends up
    // with a box of zero size and only its radius.
    print.half -= print.radius;
  }
  return print;
}

float WorthOf(const Collectable& pickup) {
  // Anything that is neither coin nor cake counts as an objective. The planner sets these worths
  // against metres of detour.
  return dynamic_cast<const Coin*>(&pickup)   ? kCoinWorth
         : dynamic_cast<const Cake*>(&pickup) ? kCakeWorth
                                              : kObjectiveWorth;
}

}  // namespace

float Footprint::DistanceTo(Vec2 point) const {
  const Vec2 away = point - centre;
  // Turns the point into the box's own axes and folds all four corners into one. What is left
  // above zero lies outside on that axis.
  const Vec2 outside = glm::abs(Vec2(glm::dot(away, right), right.x * away.y - right.y * away.x)) - half;
  // With a half size of 2 by 1, a point 5 and 5 away leaves 3 and 4 outside, so 5. At the centre
  // it leaves -2 and -1, so -1, the way to the nearest side.
  return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - radius;
}

Vec2 Footprint::Extent() const {
  // A box of 3 by 1 whose right points along y comes out as 1 by 3.
  const Vec2 axis = glm::abs(right);
  return Vec2(axis.x * half.x + axis.y * half.y, axis.y * half.x + axis.x * half.y) + radius;
}

Vec2 Hazard::ShiftAfter(float seconds) const {
  if (swingRate == 0) return velocity * seconds;
  const float angle = swingRate * seconds;
  // A swing about swingCentre, continued from the present place and velocity. After half a period
  // the cosine is -1 and the sine 0, so a thing 1.5 m to the right has shifted 3 m to the left.
  return {(place.centre.x - swingCentre) * (std::cos(angle) - 1) + velocity.x / swingRate * std::sin(angle), 0};
}

void TrackView::Look(const GameObject& track, Vec3 origin, float fromZ, float toZ) {
  middle = origin.x;
  ground = origin.y;
  hazards.clear();
  prizes.clear();
  for (auto* prints : {&ramps, &ice, &water, &decks}) prints->clear();
  // The key is a bare address. Without this, a new collider at the address of one that is gone
  // would inherit its velocity.
  std::erase_if(sightings, [](const auto& entry) { return !entry.second.collider; });

  for (Collider* collider : track.GetAllInChildren<Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    const auto [low, high] = collider->WorldBounds();
    // Heights are made relative to the ground here, and everything below counts on that.
    if (high.z > fromZ && low.z < toZ) Classify(*collider, low - kUp * ground, high - kUp * ground);
  }
  AddWater();
}

// The first case that fits wins, so the order matters: a killing thing whose top is below the
// ground is water and must be caught before the other hazards.
void TrackView::Classify(Collider& collider, Vec3 low, Vec3 high) {
  const GameObject& object = collider.Object();
  const Footprint box = BoxOf(low, high);
  if (const auto* pickup = object.Get<Collectable>()) {
    prizes.push_back({box.centre, box.half.x, WorthOf(*pickup)});
  } else if (const auto* gate = object.GetInParent<Checkpoint>(); gate && gate->mainCollider == &collider) {
    prizes.push_back({box.centre, box.half.x - 0.8f, kObjectiveWorth});
  } else if (object.tag == Constants::IceZoneTag) {
    ice.push_back(FootprintOf(collider, low, high));
  } else if (object.tag == Tags::kKill && high.y < 0) {
    water.push_back(box);
  } else if (object.tag == Tags::kKill || object.tag == Tags::kSnowman) {
    // A solid snowman is only a bump, while one that is a trigger is deadly.
    AddHazard(collider, low, high, object.tag == Tags::kKill || collider.isTrigger);
  } else if (!collider.isTrigger && dynamic_cast<MeshCollider*>(&collider)) {
    ramps.push_back(box);
  } else if (!collider.isTrigger && std::abs(high.y) < 0.1f && high.x - low.x < kLongestProp) {
    decks.push_back(box);
  }
}

void TrackView::AddHazard(Collider& collider, Vec3 low, Vec3 high, bool deadly) {
  const Sighting& seen = Watch(collider, (low + high) / 2.f);
  Hazard hazard{FootprintOf(collider, low, high), high.y, deadly, Flat(seen.velocity)};
  const auto* hinge = collider.Object().Get<HingeJoint>();
  // Hung from above its own top, it is a pendulum. The position is in world heights, so the ground
  // has to be added back.
  if (hinge && collider.Object().Position().y > ground + high.y) {
    hazard.swingCentre = collider.Object().Position().x;
    hazard.swingRate = Math::kPi / seen.halfPeriod;
  } else if (hinge && seen.velocity != Vec3(0)) {
    // A tree that has begun to fall will lie from its foot as far as it is tall.
    const Vec2 foot = Flat(collider.Object().Position());
    const Vec2 towards = glm::normalize(Flat(collider.Object().Up()));
    const float length = 2 * glm::distance(seen.centre, Vec3(foot.x, 0, foot.y));
    // Centre 3 m from the foot means 6 m long, so the footprint reaches from the foot to 6 m out.
    // It is entered as already lying there, with no velocity.
    hazard = {{foot + towards * length / 2.f, {length / 2, 0}, 0.9f, towards}, high.y, deadly};
  } else if (low.y > kHeadroom && seen.velocity.y < 0) {
    // Moved to where it will land: 6 m up and falling at 12 m/s it has half a second to drift.
    // Then it counts as still.
    hazard.place.centre += hazard.velocity * low.y / -seen.velocity.y;
    hazard.velocity = {};
  }
  hazards.push_back(hazard);
}

const TrackView::Sighting& TrackView::Watch(Collider& collider, Vec3 centre) {
  const double now = Time::Now();
  // Inserts only at the first sight, with the present time, so the next line returns it with no
  // velocity yet. That line also keeps a second call at the same moment from dividing by zero.
  Sighting& seen = sightings.try_emplace(&collider, Sighting{collider, centre, {}, now}).first->second;
  if (now == seen.time) return seen;
  const Vec3 velocity = (centre - seen.centre) / static_cast<float>(now - seen.time);
  if (velocity.x * seen.velocity.x < 0) {
    // One turn alone says nothing about the period, so the first is only noted and the default
    // half period holds until the second.
    if (seen.turned > 0) seen.halfPeriod = std::max(0.5f, static_cast<float>(now - seen.turned));
    seen.turned = now;
  }
  seen.centre = centre;
  seen.velocity = velocity;
  seen.time = now;
  return seen;
}

void TrackView::AddWater() {
  // The gaps are cut from left to right, which needs the decks in order of x.
  std::ranges::sort(decks, {}, [](const Footprint& deck) { return deck.centre.x; });
  for (const Footprint& river : water) {
    float from = river.centre.x - river.half.x;
    const auto floodUpTo = [&](float to) {
      // Empty stretches are left out, as where a deck starts at the bank. The low top lets a rider
      // in the air pass over the water.
      if (to > from) hazards.push_back({{{(from + to) / 2, river.centre.y}, {(to - from) / 2, river.half.y}}, 0.1f});
    };
    for (const Footprint& deck : decks) {
      if (std::abs(deck.centre.y - river.centre.y) > river.half.y) continue;
      floodUpTo(deck.centre.x - deck.half.x);
      // A river from -10 to 10 with a deck from 0.5 to 3.5 leaves water from -10 to 0.5 and from
      // 3.5 to 10.
      from = deck.centre.x + deck.half.x;
    }
    floodUpTo(river.centre.x + river.half.x);
  }
}

}  // namespace Pelmar::Drive
