/*
 * Steps a world through game time and checks what animators, particle systems and trails have done
 * by then. The animator tests share one controller and read a single number, the x of a hand that
 * the clips move. The particle and trail tests count what is alive after a given time or distance.
 */
#include "engine/core/Time.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

class AnimatorTest : public WorldTest {
 protected:
  // The hand rests at x = 7, a value none of the clips reaches, so a test can tell the rest pose
  // from an animated one. The bool isIdle starts true, which holds back the fade to Ride.
  AnimatorTest() {
    hand.SetLocalPosition({7, 0, 0});
    AddClip("idle", 0, 0);
    AddClip("wave", 10, 20);
    AddClip("left", -2, -2);
    AddClip("right", 2, 2);
    animator.SetController(std::make_shared<AnimatorController>(
        AnimatorController{.states = {{.name = "Idle", .clip = "idle"},
                                      {.name = "Wave", .clip = "wave", .loop = false},
                                      {.name = "Lost", .clip = "missing"},
                                      {.name = "Ride", .blendBy = "turn", .blend = {{-1, "left"}, {1, "right"}}}},
                           .transitions = {{.to = "Wave", .when = {{"wave"}}, .fade = 0},
                                           {.from = "Wave", .to = "Idle", .exitTime = 1, .fade = 0},
                                           {.from = "Idle", .to = "Ride", .when = {{"isIdle", false}}, .fade = 1}},
                           .initiallyTrue = {"isIdle"}}));
  }

  // Keys at 0 and 1 make the clip one second long. The track for "Nothing" finds no object, so
  // every clip also checks that such a track does no harm.
  void AddClip(const std::string& name, float from, float to) {
    AnimationClip clip{.name = name};
    clip.Move("Hand", {{0, {from, 0, 0}}, {1, {to, 0, 0}}}).Move("Nothing", {{0, {}}});
    animator.AddClip(std::make_shared<AnimationClip>(clip));
  }
  float Hand() const { return hand.LocalPosition().x; }

  Animator& animator = GameObject::Create().Add<Animator>();
  // Must stay below animator, because members are initialised in the order of their declaration
  // and this one uses it.
  GameObject& hand = animator.Object().AddChild("Arm").AddChild("Hand");
};

TEST_F(AnimatorTest, ATriggerPlaysItsStateOnce) {
  animator.SetTrigger("wave");
  RunFor(0.5);
  // Halfway from 10 to 20. At speed 0 the clip holds there, and another 0.7 seconds pass its end
  // and lead back to Idle.
  EXPECT_NEAR(Hand(), 15, 0.01f);
  animator.speed = 0;
  RunFor(1);
  EXPECT_NEAR(Hand(), 15, 0.01f);
  animator.speed = 1;
  RunFor(0.7);
  EXPECT_EQ(animator.CurrentState(), AnimatorId("Idle"));
  EXPECT_EQ(Hand(), 0);
}

TEST_F(AnimatorTest, ABoolFadesIntoABlendOfClips) {
  animator.SetFloat("turn", 0.5f);
  animator.SetBool("isIdle", false);
  RunFor(0.5);
  // At 0.5 the blend is three quarters right, so x = 0.75 * 2 - 0.25 * 2 = 1, and half of the
  // one-second fade from 0 shows 0.5.
  EXPECT_NEAR(Hand(), 0.5f, 0.01f);
  RunFor(1);
  EXPECT_NEAR(Hand(), 1, 0.01f);
  // Beyond the outermost blend point the value counts as -1, which is left alone.
  animator.SetFloat("turn", -5);
  Frames();
  EXPECT_NEAR(Hand(), -2, 0.01f);
}

TEST_F(AnimatorTest, WhatIsMissingLeavesTheRestPose) {
  Frames();
  animator.Play("Lost");
  animator.Play("No such state");
  Frames();
  EXPECT_EQ(Hand(), 7);
  animator.Play("Wave", 0.5f);
  Destroy(hand);
  Frames(2);
}

using ParticleTest = WorldTest;

TEST_F(ParticleTest, ABurstDiesOutAndStartsAgainWithItsObject) {
  GameObject& effect = Instantiate([](GameObject& root) {
    root.Add<ParticleSystem>(ParticleSettings{.loop = false, .duration = 0.1f, .burst = 20, .lifetime = 0.5f});
    root.AddChild().Add<ParticleSystem>(ParticleSettings{.loop = false, .burst = 5, .lifetime = 2});
  });
  ParticleSystem& particles = *effect.Get<ParticleSystem>();
  Frames();
  EXPECT_EQ(particles.ParticleCount(), 20);
  RunFor(1.5);
  EXPECT_EQ(particles.ParticleCount(), 0);
  // The parent's particles are gone, but the child's live for 2 seconds, and a system counts as
  // alive as long as they do.
  EXPECT_TRUE(particles.IsAlive());
  RunFor(0.6);
  EXPECT_FALSE(particles.IsAlive());

  effect.SetActive(false);
  effect.SetActive(true);
  Frames();
  EXPECT_EQ(particles.ParticleCount(), 20);
  Destroy(effect);
  Frames(2);
}

TEST_F(ParticleTest, EmissionFollowsGameTimeAndDistance) {
  auto& particles = GameObject::Create().Add<ParticleSystem>(
      ParticleSettings{.rate = 10.5f, .ratePerDistance = 2, .maxParticles = 40, .lifetime = 100});
  RunFor(1);
  EXPECT_EQ(particles.ParticleCount(), 10);
  Time::SetScale(0);
  // With time stopped, only distance emits: 3 units at 2 each add 6 to the 10. The leap from 3 to
  // 500 adds none.
  for (float z : {3, 500}) {
    particles.Object().SetPosition({0, 0, z});
    Frames();
    EXPECT_EQ(particles.ParticleCount(), 16);
  }
  Time::SetScale(1);
  particles.Stop();
  RunFor(1);
  EXPECT_EQ(particles.ParticleCount(), 16);
  particles.Play();
  // Five seconds at 10.5 would add 52, but maxParticles stops the count at 40.
  RunFor(5);
  EXPECT_EQ(particles.ParticleCount(), 40);
}

TEST_F(ParticleTest, ATrailKeepsOnlyItsRecentPoints) {
  auto& trail = GameObject::Create().Add<TrailRenderer>();
  trail.lifetime = 1;
  // Steps of 0.1 pass 0.95 on every tenth frame, and rounding can't shift that as it could at
  // exactly 1.
  trail.spacing = 0.95f;
  for (int i = 0; i < 300; ++i) {
    trail.Object().Translate({0, 0, 0.1f});
    Frames();
  }
  EXPECT_NEAR(trail.PointCount(), 7, 1);
  trail.emitting = false;
  RunFor(1.1);
  EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace Pelmar::Engine
