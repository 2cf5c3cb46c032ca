/*
 * Gives a prop its working parts: AddBehaviour looks up the prop's behaviour name in a table and
 * runs the matching builder, which adds models, colliders, physics, triggers and effects to the
 * site. Curtains across the track hang from `place`, which keeps still, while the prop's own parts
 * go on `body`. Order counts within a builder: a rigid body goes on before the shapes, and an
 * animator before whatever fetches it.
 */
#include "scenes/run/track/PropBehaviours.h"

#include <map>

#include "engine/assets/AssetError.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/character/RandomizedCharacter.h"
#include "game/extras/replay/recordedObject.h"
#include "game/run/Layers.h"
#include "game/run/pickups/Checkpoint.h"
#include "game/run/props/BossFigure.h"
#include "game/run/props/Creatures.h"
#include "game/run/props/HumpTrigger.h"
#include "game/run/props/LooseProps.h"
#include "game/run/props/Spawners.h"
#include "game/run/segments/SegmentScript.h"
#include "game/shell/audio/AudioOveride.h"
#include "game/shell/audio/SoundEffect.h"
#include "scenes/run/track/PickupTemplates.h"
#include "scenes/run/track/TrackEffects.h"

namespace Pelmar::Scenes {
namespace {

/// No jump clears a trigger of this height.
constexpr float kSkyHigh = 16;

Collider& AddShape(GameObject& object, const PropShape& shape) {
  if (shape.size != Vec3(0)) {
    auto& box = object.Add<BoxCollider>();
    box.size = shape.size;
    box.center = shape.at + kUp * shape.size.y / 2.f;
    return box;
  }
  if (shape.height == 0) {
    auto& ball = object.Add<SphereCollider>();
    ball.radius = shape.radius;
    ball.center = shape.at;
    return ball;
  }
  auto& capsule = object.Add<CapsuleCollider>();
  capsule.radius = shape.radius;
  capsule.height = shape.height;
  capsule.center = shape.at + kUp * shape.height / 2.f;
  // Scenery has its lower cap underground, so that it is as wide at the foot as it looks.
  if (!object.Get<Rigidbody>()) {
    // A post of radius 0.35 and height 7 becomes 7.35 long and its centre drops from 3.5 to 3.325,
    // so the top stays at 7 and the foot sinks to -0.35. The test looks for a rigid body at this
    // moment, so a moving prop has to get its own beforehand.
    capsule.height += shape.radius;
    capsule.center.y -= shape.radius / 2;
  }
  return capsule;
}

// The tag and the crash sound go on the object that carries the colliders. A `look` that the prop
// doesn't have throws std::out_of_range.
void AddShapes(GameObject& object, const Placement& prop, std::size_t look = 0) {
  object.tag = prop.tag;
  if (!prop.crashSound.empty()) object.Add<AudioOveride>().SoundName = prop.crashSound;
  for (const PropShape& shape : prop.looks.at(look).shapes) AddShape(object, shape);
}

void Show(GameObject& object, const Placement& prop, std::size_t look = 0) {
  // The model of a still prop is already in one of the segment's merged meshes, and would be drawn
  // twice if it were put in here as well.
  if (!prop.IsStill()) prop.looks.at(look).model->Instantiate(object);
}

/// On an object of its own, which only the rider meets.
Collider& AddCurtain(GameObject& parent, std::string name, Vec3 foot, float width, int layer) {
  GameObject& object = parent.AddChild(std::move(name));
  object.layer = layer;
  object.SetLocalPosition(foot);
  // Begins one unit below the foot, so that a dip can't open a gap under it, and ends 15 above it.
  Collider& box = AddShape(object, {.size = {width, kSkyHigh, 0.5f}, .at = -kUp});
  box.isTrigger = true;
  return box;
}

// The effect stays silent until something calls Play on it, as BurstAtTouch does.
ParticleSystem& AddSleepingEffect(GameObject& object, const std::string& name) {
  ParticleSystem& effect = AddParticles(object, name);
  effect.settings.playOnAwake = false;
  return effect;
}

void BurstAtTouch(Collider& trigger, GameObject& parent, Vec3 at, const std::string& effect) {
  GameObject& object = parent.AddChild("Burst");
  object.SetLocalPosition(at);
  ParticleSystem& burst = AddSleepingEffect(object, effect);
  // The subscription ends with the object that holds the effect, so the captured reference is
  // never used after it.
  trigger.TriggerEntered().Subscribe(object.UntilDestroyed(), [&burst](const auto&) { burst.Play(); });
}

void SoundAtTouch(Collider& trigger, const std::string& sound) {
  if (sound.empty()) return;
  trigger.TriggerEntered().Subscribe(trigger.UntilDestroyed(), [sound](const auto&) { PlaySound(sound); });
}

void SoundAtBump(const PropSite& site) {
  auto& sound = site.body.Add<SoundEffect>();
  sound.ClipName = site.prop.sound;
  sound.PlayerCollision = true;
}

Animator& Animate(GameObject& creature) {
  auto& animator = creature.GetOrAdd<Animator>();
  // The running bool leads from Idle or Roar to Run, and from Run back to Idle when it is cleared.
  // No transition leads into Hit or Fall, so these have to be started by name. Hit then returns to
  // Run by its exit time, while Fall has no way out and keeps its last pose.
  animator.SetController(std::make_shared<AnimatorController>(
      AnimatorController{.states = {{.name = "Idle", .clip = "idle"},
                                    {.name = "Run", .clip = "run"},
                                    {.name = "Roar", .clip = "roar"},
                                    {.name = "Hit", .clip = "hit", .loop = false},
                                    {.name = "Fall", .clip = "fall", .loop = false}},
                         .transitions = {{.from = "Idle", .to = "Run", .when = {{kRunningBool}}},
                                         {.from = "Run", .to = "Idle", .when = {{kRunningBool, false}}},
                                         {.from = "Idle", .to = "Roar", .when = {{"roar"}}, .fade = 0.1f},
                                         {.from = "Roar", .to = "Run", .when = {{kRunningBool}}},
                                         {.from = "Hit", .to = "Run", .exitTime = 0.9f}}}));
  return animator;
}

void Plain(const PropSite& site) {
  Show(site.body, site.prop);
  // Without a tag the prop is mere scenery: any shapes that its look lists are left out, and the
  // rider passes through.
  if (!site.prop.tag.empty()) AddShapes(site.body, site.prop);
  if (!site.prop.particles.empty()) AddParticles(site.body.AddChild("Particles"), site.prop.particles);
}

// Registers a spot with its chance and pool, and builds no pickup itself. If the prop has a path,
// the spot is a child, so that it rides along when the path moves the body.
void Pickup(const PropSite& site) {
  const bool moves = !site.prop.path.empty();
  GameObject& spot = moves ? site.body.AddChild("Spot") : site.body;
  site.segment.collectableSpots.push_back({spot, moves, site.prop.chance, site.prop.pool});
}

void Ammo(const PropSite& site) { PickupTemplate(kAmmoName)->build(site.body); }

void Hump(const PropSite& site) {
  Show(site.body, site.prop);
  site.body.layer = Layers::kGate;
  Collider& heap = AddShape(site.body, {.size = {2.4f, 0.6f, 2}});
  heap.isTrigger = true;
  SoundAtTouch(heap, site.prop.sound);
  AddSleepingEffect(site.body, site.prop.particles);
  site.body.Add<HumpTrigger>();
}

void Ramp(const PropSite& site) {
  Show(site.body, site.prop);
  std::vector<Vec3> corners;
  // Three corners on each side make a wedge 4 wide that climbs 1.4 over a length of 6.3, about
  // 12.5 degrees. Its foot lies 0.1 underground, so that there is no edge to bump against.
  for (const float x : {-2.f, 2.f}) corners.insert(corners.end(), {{x, -0.1f, -3.3f}, {x, -0.1f, 3}, {x, 1.3f, 3}});
  site.body.Add<MeshCollider>().SetHull(std::move(corners));

  GameObject& lip = site.body.AddChild("Lip");
  lip.layer = Layers::kGate;
  // Stands on the high end of the slope, over its last 0.4 units. It is 0.8 narrower than the
  // ramp, so slipping off over a side edge can miss it.
  Collider& takeOff = AddShape(lip, {.size = {3.2f, 1, 0.4f}, .at = {0, 1.3f, 2.8f}});
  takeOff.isTrigger = true;
  SoundAtTouch(takeOff, site.prop.sound);
}

void Ice(const PropSite& site) {
  Show(site.body, site.prop);
  GameObject& zone = site.body.AddChild("Zone");
  zone.layer = Layers::kGate;
  zone.tag = Constants::IceZoneTag;
  AddShape(zone, {.size = {6.4f, 0.4f, 10}}).isTrigger = true;
  AddParticles(zone, site.prop.particles);
}

/// For props that would never take the same way twice.
void KeepForReplay(GameObject& object) {
  auto& recorder = object.Add<recordedObject>();
  // The animator is fetched here and now, so creatures have to be animated before this call. Props
  // without one leave it empty.
  recorder.AnimController = object.Get<Animator>();
  recorder.Accuracy = 0.04f;
  recorder.QueueLength = 200;
}

void Tumbler(const PropSite& site) {
  KeepForReplay(site.body);
  // Has to come before Plain, which adds the shapes: without a rigid body a capsule would be
  // lengthened into the ground like scenery.
  auto& body = site.body.Add<Rigidbody>();
  body.mass = 0.3f;
  body.drag = 0.6f;
  body.gravityScale = 2;
  Plain(site);
  SoundAtBump(site);
}

void Ball(const PropSite& site) {
  KeepForReplay(site.body);
  site.body.Add<Rigidbody>().mass = 0.3f;
  Plain(site);
  // Needs the collider that Plain adds only for a tagged prop, so a ball must have a tag and a
  // shape. Maximum keeps the bounce at 0.85 or more, however dull the ground is.
  site.body.Get<Collider>()->material = {.bounciness = 0.85f, .bounceCombine = PhysicsMaterial::Combine::Maximum};
  auto& ball = site.body.Add<BeachBall>();
  ball.Arc = 90;
  ball.InitialForce = 1.2f;
  ball.AdditionalForce = 0.2f;
  SoundAtBump(site);
}

void Gate(const PropSite& site) {
  constexpr float kWide = 2 * kTrackWidth;
  // Odd and even ids take turns, so gates that follow each other differ in colour: gate 3 gets
  // look 1 and the stripe 0xF0435A. The prop therefore needs two looks.
  const int colour = site.gateId % 2;
  // The curtains hang from `place`, which isn't scaled, so the scale has to be worked in by hand.
  // The stripe below hangs from the body and gets it without help.
  const float width = 6 * site.prop.scale.x;
  Show(site.body, site.prop, colour);

  GameObject& stripe = site.body.AddChild("Stripe");
  stripe.SetLocalPosition({0, 0.03f, 0});
  stripe.Add<MeshRenderer>(Shapes::Plane({6, 1.2f}),
                           Material::Sprite(nullptr, Color::Hex(colour ? 0xF0435A : 0x2F8BF0, 0.55f)));

  auto& gate = site.place.Add<Checkpoint>();
  gate.id = site.gateId;
  gate.mainCollider = AddCurtain(site.place, "Between", {0, 0, 0}, width, Layers::kGate);
  // A little further down, so that brushing a pole still counts.
  for (const float side : {-1.f, 1.f}) {
    // For a gap of 6 the centre is 27 to the side and the curtain 48 wide, so it covers 3 to 51
    // and starts where the gap ends. The two together leave no way round.
    gate.missColliders.emplace_back(
        AddCurtain(site.place, "Beside", {side * (width + kWide) / 2, 0, 1}, kWide, Layers::kGate));
  }
  BurstAtTouch(*gate.mainCollider, site.place, {0, 1.5f, 3}, site.prop.particles);
}

void Finish(const PropSite& site) {
  Show(site.body, site.prop);
  Collider& line = AddCurtain(site.place, "Finish Line", {0, 0, 0}, 2 * kTrackWidth, Layers::kGate);
  line.Object().Add<SequenceLevelFinishLine>();
  // The burst is 8 units past the line, so that it goes off in front of the rider who sets it off
  // and not behind.
  BurstAtTouch(line, site.place, {0, 1, 8}, site.prop.particles);
}

void Bridge(const PropSite& site) {
  auto& chooser = site.body.Add<TestBridgeSEgment>();
  for (std::size_t look = 0; look < site.prop.looks.size(); ++look) {
    GameObject& bridge = site.body.AddChild("Bridge");
    GameObject& planks = bridge.AddChild("Model");
    planks.SetLocalPosition({0, 0.06f, 0});  // or the banks would show through
    Show(planks, site.prop, look);
    // Its box is the deck, which is sunk to be level with the banks.
    const Vec3 deck = site.prop.looks[look].shapes.at(0).size;
    // AddShape counts `at` as the foot, so starting at -deck.y puts the top at exactly 0: a deck
    // 0.5 thick reaches from -0.5 to 0.
    AddShape(bridge, {.size = deck, .at = {0, -deck.y, 0}});
    chooser.bridgeVariations.emplace_back(bridge);
  }
}

void Roller(const PropSite& site) {
  AddShapes(site.body, site.prop);
  // The model and its Rolling sit on a child, so that a turning ball leaves the colliders and the
  // spray on the body as they are.
  GameObject& ball = site.body.AddChild("Ball");
  Show(ball, site.prop);
  // A ball that touches the ground has its centre one radius above it, so the height of the prop
  // doubles as the radius: placed at y = 1.5 it is 3 across.
  ball.Add<Rolling>().radius = site.prop.at.y;
  GameObject& foot = site.body.AddChild("Spray");
  foot.SetLocalPosition(-kUp);
  AddParticles(foot, site.prop.particles);
}

void Meteor(const PropSite& site) {
  // Look 1 hangs from `place` and so doesn't move with the body, which shows look 0.
  site.prop.looks.at(1).model->Instantiate(site.place);
  site.body.Add<Rigidbody>().isKinematic = true;
  Show(site.body, site.prop);
  AddShapes(site.body, site.prop);
  // Get hands back one collider, so the look of a meteor should list a single shape.
  site.body.Get<Collider>()->isTrigger = true;

  auto& meteor = site.body.Add<MetorScript>();
  meteor.flameTrail = AddParticles(site.body.AddChild("Flames"), "flames").Object();
  meteor.explosion = AddParticles(site.body.AddChild("Explosion"), site.prop.particles).Object();
  // Switched off before the sound is added, so that PlayOnStart can't set off the bang while the
  // track is being built. It sounds once the object is activated.
  meteor.explosion->SetActive(false);
  auto& bang = meteor.explosion->Add<SoundEffect>();
  bang.ClipName = "Explosion";
  bang.PlayOnStart = true;
}

void Yeti(const PropSite& site) {
  Plain(site);
  Animate(site.body);
  site.body.Add<spaceyetitextureswapper>();
}

void Leaper(const PropSite& site) {
  constexpr float kLeapSpeed = 10;
  auto& body = site.body.Add<Rigidbody>();
  body.mass = 60;
  body.gravityScale = 1.5f;
  body.freezeRotation = true;
  Yeti(site);
  KeepForReplay(site.body);

  GameObject& line = AddStartLine(site);
  line.SetLocalEulerAngles({-45, 0, 0});  // the way that it leaps
  // Tilted by 45 degrees, a curtain from -1 to 15 would have its upper edge 10.6 up and 10.6 away
  // along z. Centred on its pivot it reaches from -8 to 8, which brings that edge down to 5.7 each
  // way.
  line.Get<Collider>()->center.y = 0;
  auto& leap = line.Add<ReactToPlayer>();
  leap.anim = site.body.Get<Animator>();
  leap.setboolparametername = "roar";
  leap.monsterRGBD = body;
  // The force that gives a body this speed within one physics step: force x step / mass = 10,
  // whatever the mass and the step are.
  leap.forcePower = body.mass * kLeapSpeed / Time::FixedDelta();
}

void Rabbit(const PropSite& site) {
  Show(site.body, site.prop);
  Animate(site.body);
  AddStartLine(site).Add<TriggerRabbitMove>().RabbitObj = site.body;
  KeepForReplay(site.body);
}

void FallingTree(const PropSite& site) {
  auto& body = site.body.Add<Rigidbody>();
  body.mass = 200;
  body.gravityScale = 3;
  // Neither gravity nor a bump moves a kinematic body, so the tree stands until this is changed.
  body.isKinematic = true;
  Plain(site);
  // Leaning already, the tree has a side to fall to. Bolt upright it could stay balanced once it
  // is let go.
  site.body.Rotate({12, 0, 0});
  // Clear of the ground, or friction would hold it up.
  auto& trunk = *site.body.Get<CapsuleCollider>();
  trunk.center.y += 0.3f;
  // The raised capsule has the centre of its lower cap at radius + 0.3 when the shape starts at
  // zero, so the hinge sits just under it and the foot turns almost on the spot.
  site.body.Add<HingeJoint>().anchor = {0, trunk.radius + 0.2f, 0};
  AddStartLine(site).Add<KinematicTrigger>().RigidbodytToAffect = body;
  KeepForReplay(site.body);
}

// The weight is pulled and not placed: a tween turns the empty Pace to and fro, HingeJointTarget
// is given both Pace and the hinge, and the spring of the hinge does the work. The weight thus
// stays a physical body that can hit and be hit.
void Swing(const PropSite& site) {
  constexpr float kReach = 38;
  const Vec3 pivot{0, 7, 0};
  Show(site.body, site.prop);
  site.body.tag = site.prop.tag;
  for (const float x : {-5.f, 5.f}) AddShape(site.body, {.radius = 0.35f, .height = pivot.y, .at = {x, 0, 0}});

  GameObject& weight = site.body.AddChild("Weight");
  weight.SetLocalPosition(pivot);
  auto& body = weight.Add<Rigidbody>();
  body.mass = 20;
  // Gravity would pull the weight back to the middle, against the spring.
  body.useGravity = false;
  Show(weight, site.prop, 1);
  AddShapes(weight, site.prop, 1);
  KeepForReplay(weight);
  auto& hinge = weight.Add<HingeJoint>();
  hinge.axis = kForward;
  // Five degrees beyond the swing, 43 in all, so that the weight doesn't strike its stop at each
  // turn.
  hinge.limits = {-kReach - 5, kReach + 5};
  hinge.spring = {.spring = 40000, .damper = 8000};

  GameObject& pace = site.body.AddChild("Pace");
  // The side is drawn by lot, so that two swings in a row needn't move in step.
  const float start = Random::Value() < 0.5f ? kReach : -kReach;
  pace.SetLocalEulerAngles({0, 0, start});
  Tweens::LocalRotate(pace, Math::Euler(0, 0, -start), site.prop.seconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  auto& follower = weight.Add<HingeJointTarget>();
  follower.hj = hinge;
  follower.target = pace;
  follower.z = true;
}

void Spectator(const PropSite& site) { site.body.Add<RandomizedCharacter>(); }

void Boss(const PropSite& site) {
  Show(site.body, site.prop);
  auto& boss = site.body.Add<BossFigure>();
  boss.animator = Animate(site.body);
  boss.runningBool = kRunningBool;
  // This function and the next may run long after the site is gone, so they hold copies of the
  // effect's name and of the model pointer, and no reference to the site.
  boss.hitEffect = [effect = site.prop.particles](GameObject& root) { AddEffect(root, effect); };
  boss.projectile = [model = site.prop.looks.at(1).model](GameObject& root) {
    model->Instantiate(root);
    AddParticles(root, "flames").settings.size = {0.3f, 0.55f};
  };
  AddParticles(site.body.AddChild("Spray"), "spray");
}

}  // namespace

void AddBehaviour(const PropSite& site) {
  // The empty name stands for a prop without a behaviour. A giant is built just like a yeti; what
  // sets it apart is added by AddPath in SegmentBuilder.cpp.
  static const std::map<std::string_view, void (*)(const PropSite&)> kBuilders{
      {"", Plain},          {"pickup", Pickup}, {"ammo", Ammo},
      {"hump", Hump},       {"ramp", Ramp},     {"ice", Ice},
      {"tumbler", Tumbler}, {"ball", Ball},     {"gate", Gate},
      {"finish", Finish},   {"bridge", Bridge}, {"roller", Roller},
      {"meteor", Meteor},   {"yeti", Yeti},     {"giant", Yeti},
      {"leaper", Leaper},   {"rabbit", Rabbit}, {"faller", FallingTree},
      {"swing", Swing},     {"boss", Boss},     {"spectator", Spectator}};
  const auto found = kBuilders.find(site.prop.behaviour);
  if (found == kBuilders.end()) throw AssetError(site.place.Path() + ": no behaviour is called " + site.prop.behaviour);
  found->second(site);
}

GameObject& AddStartLine(const PropSite& site) {
  // `place` stands where the prop is, so taking off its x and y centres the curtain on the track
  // at ground height. For a prop at {5, 2, 40} with a trigger of 30, the line lies at z = 10 of
  // the segment.
  Collider& line = AddCurtain(site.place, "Start Line", {-site.prop.at.x, -site.prop.at.y, -site.prop.trigger},
                              2 * kTrackWidth, Layers::kPickup);
  if (!site.prop.appears) SoundAtTouch(line, site.prop.sound);
  return line.Object();
}

// Takes a bare object and nothing of the site, so that AddPath can hand it on as a plain function.
void BuildGiantCollider(GameObject& root) {
  root.name = "Giant Collider";
  root.tag = Tags::kKill;
  AddShape(root, {.radius = 0.65f});
}

}  // namespace Pelmar::Scenes
