/*
 * Checks the data that rendering works from, without drawing anything: materials, the per-scene
 * registry, particles, animation states, debug lines and flattened models. Most tests build a
 * scene inside the SceneFixture callback, keep pointers to its components, then change them and
 * advance time with Frames or RunFor. Renderers, effects, animators and models enter the registry
 * while they are enabled on active objects, and the tests compare its lists with the members they
 * expect. Instantiate runs through many of the tests, because a copy must share assets such as
 * materials and controllers yet keep its own running state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "support/SceneFixture.h"

using engine::Animator;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;
using engine::ParticleKind;
using engine::ParticleSystem;
using engine::PrimitiveMesh;
using engine::RenderRegistry;
using engine::Scene;
using engine::Vector3;
using testing_support::SceneFixture;

namespace {

// ---- Materials ----

TEST(MaterialTest, SharedColourReachesEveryCopyUntilOneTakesItsOwn) {
  const auto brick = std::make_shared<Material>(Color::red(), "Brick");
  GameObject* prefab = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    // The pointer is kept outside the callback because the template is copied later, once the
    // fixture has built the scene.
    prefab = &scene.CreateTemplate("brick");
    prefab->AddComponent<MeshRenderer>(PrimitiveMesh::Box, brick);
  });
  Scene& scene = fixture.scene();
  std::vector<MeshRenderer*> copies;
  for (int i = 0; i < 3; ++i) copies.push_back(scene.Instantiate(*prefab).GetComponent<MeshRenderer>());

  // The test still holds the same Material object as the three renderers, so this one write is
  // seen through each of them.
  brick->color = Color::green();
  for (MeshRenderer* copy : copies) EXPECT_EQ(copy->sharedMaterial()->color, Color::green());

  // material() is the call that detaches: on first use it clones the shared material and makes
  // sharedMaterial() return the clone. Even a read through it would detach, so the checks on the
  // other copies go through sharedMaterial().
  copies[1]->material().color = Color::blue();
  EXPECT_EQ(copies[1]->sharedMaterial()->color, Color::blue()) << "the renderer draws with its own copy";
  EXPECT_EQ(copies[1]->material().name, "Brick (Instance)");
  EXPECT_EQ(brick->color, Color::green()) << "the shared material is left alone";
  brick->color = Color::yellow();
  EXPECT_EQ(copies[0]->sharedMaterial()->color, Color::yellow());
  EXPECT_EQ(copies[2]->sharedMaterial()->color, Color::yellow());
  EXPECT_EQ(copies[1]->sharedMaterial()->color, Color::blue()) << "a detached renderer no longer follows";
  EXPECT_EQ(&copies[1]->material(), &copies[1]->material()) << "the own copy is made once";

  // A copy of the detached object shares its material, and detaching it in turn spares the original.
  auto* copyOfCopy = scene.Instantiate(copies[1]->gameObject()).GetComponent<MeshRenderer>();
  EXPECT_EQ(copyOfCopy->sharedMaterial(), copies[1]->sharedMaterial());
  // Owning a material is not carried over by Instantiate. This first material() call on the new
  // copy has to clone again, or the white would also reach copies[1].
  copyOfCopy->material().color = Color::white();
  EXPECT_EQ(copies[1]->sharedMaterial()->color, Color::blue());
}

TEST(MaterialTest, OwnMaterialWithoutASharedOneStartsFromTheDefault) {
  SceneFixture fixture([](Scene& scene) { scene.CreateObject("ground").AddComponent<MeshRenderer>(); });
  auto* renderer = fixture.scene().Find("ground")->GetComponent<MeshRenderer>();
  // This check has to come before material(), which creates a white material and installs it, so
  // that sharedMaterial() is no longer null afterwards.
  EXPECT_EQ(renderer->sharedMaterial(), nullptr);
  EXPECT_EQ(renderer->material().color, Color::white());
  EXPECT_NE(renderer->sharedMaterial(), nullptr);
}

// ---- The registry the renderer walks ----

// The registry's order is its own business; tests compare the members.
template <class T>
std::vector<T*> Sorted(std::vector<T*> items) {
  // Sorts its own copy by address, so the registry's vector keeps its order. The resulting order
  // means nothing in itself; it only has to be the same on both sides of a comparison.
  std::sort(items.begin(), items.end());
  return items;
}

std::vector<MeshRenderer*> Listed(Scene& scene) { return Sorted(RenderRegistry::Of(scene).renderers()); }

std::vector<ParticleSystem*> ListedEffects(Scene& scene) {
  return Sorted(RenderRegistry::Of(scene).particleSystems());
}

TEST(RenderRegistryTest, ListsOnlyEnabledRenderersOfActiveObjects) {
  MeshRenderer *shown = nullptr, *switchedOff = nullptr, *hidden = nullptr, *underHidden = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    shown = &scene.CreateObject("shown").AddComponent<MeshRenderer>();
    switchedOff = &scene.CreateObject("switched off").AddComponent<MeshRenderer>();
    switchedOff->SetEnabled(false);
    GameObject& hiddenObject = scene.CreateObject("hidden");
    hidden = &hiddenObject.AddComponent<MeshRenderer>();
    underHidden = &scene.CreateObject("child", &hiddenObject.transform()).AddComponent<MeshRenderer>();
    // Hiding the parent also takes the child's renderer off the list, although the child's own
    // active flag stays on.
    hiddenObject.SetActive(false);
    scene.CreateTemplate("template").AddComponent<MeshRenderer>();
  });
  Scene& scene = fixture.scene();
  EXPECT_EQ(Listed(scene), Sorted<MeshRenderer>({shown}));

  switchedOff->SetEnabled(true);
  // Only the parent is switched back on, yet underHidden returns as well. The template's renderer
  // stays out throughout, though it is enabled.
  hidden->gameObject().SetActive(true);
  EXPECT_EQ(Listed(scene), Sorted<MeshRenderer>({shown, switchedOff, hidden, underHidden}));

  shown->SetEnabled(false);
  // The other direction: hiding the child removes its renderer alone, and the parent's stays
  // listed.
  underHidden->gameObject().SetActive(false);
  EXPECT_EQ(Listed(scene), Sorted<MeshRenderer>({switchedOff, hidden}));
}

// A renderer enabled after a copy of the list was made leaves it out of date: the count says so.
TEST(RenderRegistryTest, CountsEveryChangeToTheRenderersList) {
  MeshRenderer* renderer = nullptr;
  SceneFixture fixture([&](Scene& scene) { renderer = &scene.CreateObject("box").AddComponent<MeshRenderer>(); });
  const RenderRegistry& registry = RenderRegistry::Of(fixture.scene());
  // Only inequality is checked, so the count may move by any amount. Switching one renderer off
  // and on again leaves a list of the same length, which is why a length alone could not reveal
  // that a copy is stale.
  const std::uint32_t listed = registry.rendererChanges();
  renderer->SetEnabled(false);
  EXPECT_NE(registry.rendererChanges(), listed);
  const std::uint32_t unlisted = registry.rendererChanges();
  renderer->SetEnabled(true);
  EXPECT_NE(registry.rendererChanges(), unlisted);
}

// Removal moves the last entry into the gap; every later removal must still find its own entry.
TEST(RenderRegistryTest, StaysExactThroughDestructionsAndDisablingInAnyOrder) {
  std::vector<MeshRenderer*> renderers;
  SceneFixture fixture([&](Scene& scene) {
    for (int i = 0; i < 6; ++i) {
      renderers.push_back(&scene.CreateObject("r" + std::to_string(i)).AddComponent<MeshRenderer>());
    }
  });
  Scene& scene = fixture.scene();
  // Once the frame has run, renderers[i] points at a destroyed component. Each index is therefore
  // destroyed once and left out of later expectations.
  auto destroy = [&](int i) {
    scene.Destroy(renderers[i]->gameObject());
    fixture.Frames(1);
  };
  destroy(1);
  EXPECT_EQ(Listed(scene),
            Sorted<MeshRenderer>({renderers[0], renderers[2], renderers[3], renderers[4], renderers[5]}));
  // If the entries stood in creation order, destroying 1 moved 5 from slot 5 into slot 1.
  // Disabling 5 must now look in slot 1; a remembered slot 5 would lie past the end of the five
  // entries.
  renderers[5]->SetEnabled(false);
  destroy(0);
  renderers[3]->gameObject().SetActive(false);
  EXPECT_EQ(Listed(scene), Sorted<MeshRenderer>({renderers[2], renderers[4]}));
  // Renderer 5 already left the list when it was disabled, so destroying it must not take out
  // another renderer's entry.
  destroy(5);
  renderers[3]->gameObject().SetActive(true);
  EXPECT_EQ(Listed(scene), Sorted<MeshRenderer>({renderers[2], renderers[3], renderers[4]}));
  destroy(4);
  destroy(2);
  destroy(3);
  EXPECT_TRUE(Listed(scene).empty());
}

TEST(RenderRegistryTest, ACopyOfAListedRendererHasItsOwnEntry) {
  SceneFixture fixture([](Scene& scene) {
    scene.CreateObject("knife").AddComponent<MeshRenderer>();
    scene.CreateObject("fire").AddComponent<ParticleSystem>();
  });
  Scene& scene = fixture.scene();
  GameObject& original = *scene.Find("knife");
  // The copy is made while the original is listed. Had it taken over the original's place in the
  // registry instead of getting one of its own, destroying the original would unlist the copy or
  // leave a dead entry.
  auto* copy = scene.Instantiate(original).GetComponent<MeshRenderer>();
  scene.Destroy(original);
  fixture.Frames(1);
  EXPECT_EQ(Listed(scene), Sorted<MeshRenderer>({copy}));

  GameObject& fire = *scene.Find("fire");
  auto* fireCopy = scene.Instantiate(fire).GetComponent<ParticleSystem>();
  EXPECT_EQ(ListedEffects(scene), Sorted<ParticleSystem>({fire.GetComponent<ParticleSystem>(), fireCopy}));
  fire.SetActive(false);
  EXPECT_EQ(ListedEffects(scene), Sorted<ParticleSystem>({fireCopy}));
}

// ---- Particles ----

ParticleSystem& AddEffect(Scene& scene, ParticleKind kind) {
  auto& effect = scene.CreateObject("effect").AddComponent<ParticleSystem>();
  effect.kind = kind;
  // Switched off while the scene is still being built, so nothing is emitted until a test calls
  // Play(). The seeded flames switch it back on because they have no such call.
  effect.playOnAwake = false;
  effect.colors = {Color::red(), Color::yellow()};
  return effect;
}

ParticleSystem& Effect(SceneFixture& fixture) {
  // Finds the effect by the name AddEffect gives it, so the fixture must have been built with that
  // helper; the result of Find is used unchecked.
  return *fixture.scene().Find("effect")->GetComponent<ParticleSystem>();
}

TEST(ParticleSystemTest, BurstEmitsAtOnceFallsAndDiesOutAfterItsLifetime) {
  SceneFixture fixture([](Scene& scene) {
    ParticleSystem& burst = AddEffect(scene, ParticleKind::Burst);
    burst.count = 40;
    burst.lifetime = 0.5f;
    burst.duration = 0.1f;
    burst.gravity = 1;
  });
  ParticleSystem& burst = Effect(fixture);
  EXPECT_EQ(burst.particleCount(), 0) << "not played on awake";
  burst.Play();
  ASSERT_EQ(burst.particleCount(), 40);
  EXPECT_TRUE(burst.isPlaying());

  // A copy, because the next frame changes the particles in place. Comparing by index works since
  // one frame is far shorter than the 0.5 s lifetime and no particle drops out.
  const std::vector<engine::Particle> before = burst.particles();
  fixture.Frames(1);
  const float dt = static_cast<float>(SceneFixture::kFrame);
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Gravity is a multiple of 9.81, here 1. Velocity is updated first and the position then moves
    // by the new velocity, so after one frame from the origin the position equals the new velocity
    // times dt; moving by the old velocity would miss the tolerance.
    EXPECT_NEAR(burst.particles()[i].velocity.y, before[i].velocity.y - 9.81f * dt, 1e-4f);
    EXPECT_TRUE(ApproxEqual(burst.particles()[i].position, burst.particles()[i].velocity * dt, 1e-5f));
  }
  EXPECT_NE(burst.particles()[0].velocity, burst.particles()[1].velocity)
      << "each particle has its own direction";

  // One frame plus 0.4 s is past the 0.1 s duration but short of the 0.5 s lifetime, so
  // isPlaying() now rests on the live particles alone. The next 0.1 s brings the total to one
  // frame beyond 0.5 s, and both checks flip.
  fixture.RunFor(0.4);
  EXPECT_EQ(burst.particleCount(), 40) << "a burst does not repeat, and its particles are still alive";
  EXPECT_TRUE(burst.isPlaying());
  fixture.RunFor(0.1);
  EXPECT_EQ(burst.particleCount(), 0);
  EXPECT_FALSE(burst.isPlaying());
}

std::vector<engine::Particle> FlamesAfterASecond(std::uint64_t seed) {
  // Builds an Application directly so that the seed can be chosen. The particles are returned by
  // value because the application and its scene end with this function.
  engine::Application application({}, seed);
  application.AddScene([](Scene& scene) {
    ParticleSystem& flames = AddEffect(scene, ParticleKind::Flames);
    flames.looping = true;
    flames.playOnAwake = true;
    flames.count = 60;
    flames.lifetime = 0.3f;
  });
  application.LoadSceneNow(0);
  // With a lifetime of 0.3 s the particles left at the end were emitted late in the run. Two runs
  // match only if their random draws stayed in step through the earlier emissions too.
  for (int i = 0; i < 60; ++i) application.Tick(SceneFixture::kFrame);
  return application.scene().Find("effect")->GetComponent<ParticleSystem>()->particles();
}

bool SameParticles(const std::vector<engine::Particle>& a, const std::vector<engine::Particle>& b) {
  // Checked first so that b[i] stays in range below. Particles are matched by index, so the same
  // particles in another order count as different.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].color != b[i].color)
      return false;
  }
  return true;
}

TEST(ParticleSystemTest, ASeedReplaysTheSameParticles) {
  const auto first = FlamesAfterASecond(11);
  // Two empty lists would count as the same, so the comparisons below mean something only if
  // particles exist.
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(SameParticles(first, FlamesAfterASecond(11)));
  EXPECT_FALSE(SameParticles(first, FlamesAfterASecond(12)));
}

TEST(ParticleSystemTest, LoopingFlamesKeepABoundedStreamUntilStopped) {
  SceneFixture fixture([](Scene& scene) {
    ParticleSystem& flames = AddEffect(scene, ParticleKind::Flames);
    flames.looping = true;
    flames.count = 30;
    flames.duration = 1;
    flames.lifetime = 0.25f;
  });
  ParticleSystem& flames = Effect(fixture);
  flames.Play();
  EXPECT_EQ(flames.particleCount(), 0) << "a stream starts empty";
  // Two and a half times the 1 s duration, so a stream that did not loop would have run dry by
  // now.
  fixture.RunFor(2.5);
  // 30 a second living a quarter of a second each.
  EXPECT_GE(flames.particleCount(), 6);
  // 30 times 0.25 gives 7.5 on average; 6 to 9 leaves room for births and deaths that fall on
  // frame boundaries.
  EXPECT_LE(flames.particleCount(), 9);
  for (const engine::Particle& particle : flames.particles())
    EXPECT_GT(particle.velocity.y, 0) << "flames rise";
  EXPECT_TRUE(flames.isPlaying());

  flames.Stop();
  EXPECT_FALSE(flames.isPlaying());
  EXPECT_GT(flames.particleCount(), 0) << "stopping lets the live particles fly out";
  // Longer than the 0.25 s lifetime, so even a particle emitted just before Stop() has died.
  fixture.RunFor(0.3);
  EXPECT_EQ(flames.particleCount(), 0);
}

TEST(ParticleSystemTest, FreezesWithGameTimeAndCapsItsParticles) {
  // The request for 1000 is cut down to kMaxParticles, not refused, as the count after Play()
  // shows.
  SceneFixture fixture([](Scene& scene) { AddEffect(scene, ParticleKind::Burst).count = 1000; });
  ParticleSystem& sparks = Effect(fixture);
  sparks.Play();
  fixture.Frames(1);
  EXPECT_EQ(sparks.particleCount(), static_cast<int>(ParticleSystem::kMaxParticles));
  const Vector3 position = sparks.particles()[0].position;
  // RunFor still ticks frames, but at scale 0 they carry no game time, so the particles neither
  // move nor age.
  fixture.time().SetTimeScale(0);
  fixture.RunFor(3);
  EXPECT_EQ(sparks.particles()[0].position, position);
  EXPECT_EQ(sparks.particleCount(), static_cast<int>(ParticleSystem::kMaxParticles));
}

TEST(ParticleSystemTest, ACopiedEffectPlaysWhereItIsPlacedAndHidingClearsIt) {
  GameObject* prefab = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    prefab = &scene.CreateTemplate("confetti");
    auto& confetti = prefab->AddComponent<ParticleSystem>();
    confetti.kind = ParticleKind::Confetti;
    confetti.count = 25;
  });
  const Vector3 finish{2, 0, 120};
  // The confetti keeps its default of playing on awake, and all 25 particles exist before a frame
  // has run. They start at finish, so the copy must be placed before it plays; otherwise they
  // would start from the template's position.
  GameObject& copy = fixture.scene().Instantiate(*prefab, nullptr, finish, engine::Quaternion::Identity());
  auto& confetti = *copy.GetComponent<ParticleSystem>();
  EXPECT_EQ(prefab->GetComponent<ParticleSystem>()->particleCount(), 0);
  ASSERT_EQ(confetti.particleCount(), 25);
  for (const engine::Particle& particle : confetti.particles()) {
    EXPECT_EQ(particle.position, finish);
    EXPECT_GT(particle.velocity.y, 0) << "confetti goes up";
  }
  // Unlike Stop(), which lets live particles finish, deactivating the object drops them at once.
  copy.SetActive(false);
  EXPECT_EQ(confetti.particleCount(), 0);
  EXPECT_FALSE(confetti.isPlaying());
  confetti.Play();
  EXPECT_EQ(confetti.particleCount(), 0) << "a hidden effect does not start";
}

// ---- The boss's animation controller ----

std::shared_ptr<const AnimatorController> BossController() {
  AnimatorController controller;
  // Each state gives its name, length in seconds, whether it loops, and the state to go to when it
  // ends. Attack returns to Idle after 0.5 s; Death neither loops nor names a successor, so it is
  // final.
  controller.states = {{"Idle", 2, true, ""}, {"Attack", 0.5f, false, "Idle"}, {"Death", 1, false, ""}};
  controller.entryState = "Idle";
  // A transition lists source, trigger and target. An empty source matches any state, which lets
  // TriggerDeath interrupt an attack.
  controller.transitions = {{"Idle", "TriggerAttack", "Attack"}, {"", "TriggerDeath", "Death"}};
  return std::make_shared<const AnimatorController>(std::move(controller));
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest()
      : fixture_([](Scene& scene) {
          scene.CreateObject("boss").AddComponent<Animator>().controller = BossController();
        }),
        animator_(*fixture_.scene().Find("boss")->GetComponent<Animator>()) {
    // Added after the fixture has built the scene, so entered_ records the changes a test causes
    // and not the initial entry into Idle.
    animator_.onTransition.AddListener([this](const std::string& state) { entered_.push_back(state); });
  }

  // Must stay declared before animator_: members are initialised in declaration order, and
  // animator_ refers to a component inside this fixture's scene.
  SceneFixture fixture_;
  Animator& animator_;
  std::vector<std::string> entered_;
};

TEST_F(AnimatorTest, TriggersMoveBetweenStatesAndAttackReturnsToIdleAfterItsLength) {
  EXPECT_EQ(animator_.currentState(), "Idle");
  animator_.SetTrigger("TriggerAttack");
  // A trigger takes effect on the next frame, and that frame's time is not charged to the new
  // state: normalizedTime() is still 0. Another 0.45 s of the 0.5 s length then gives 0.9.
  fixture_.Frames(1);
  EXPECT_EQ(animator_.currentState(), "Attack");
  EXPECT_FLOAT_EQ(animator_.normalizedTime(), 0);
  fixture_.RunFor(0.45);
  EXPECT_EQ(animator_.currentState(), "Attack");
  EXPECT_NEAR(animator_.normalizedTime(), 0.9f, 1e-3f);
  // The total is now 0.55 s, 0.05 s past the end of Attack. That rest counts towards Idle, whose
  // length is 2 s, giving 0.025.
  fixture_.RunFor(0.1);
  EXPECT_EQ(animator_.currentState(), "Idle");
  EXPECT_NEAR(animator_.normalizedTime(), 0.05f / 2, 1e-3f) << "the time past the attack's end carries over";

  animator_.SetTrigger("TriggerAttack");
  fixture_.Frames(1);
  animator_.SetTrigger("TriggerDeath");
  fixture_.Frames(1);
  EXPECT_EQ(animator_.currentState(), "Death") << "death is reached from any state";
  fixture_.RunFor(3);
  EXPECT_EQ(animator_.currentState(), "Death");
  EXPECT_EQ(entered_, (std::vector<std::string>{"Attack", "Idle", "Attack", "Death"}));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatTakesIt) {
  animator_.SetTrigger("TriggerAttack");
  fixture_.Frames(1);
  // No transition leaves Attack on this trigger, so it stays pending. When Attack ends after 0.5 s
  // and Idle takes over, it fires and starts a second attack within the 0.55 s.
  animator_.SetTrigger("TriggerAttack");
  fixture_.RunFor(0.55);
  EXPECT_EQ(animator_.currentState(), "Attack") << "the second attack follows once idle again";

  // Withdrawn before a frame could act on it. The following 0.6 s lets the second attack finish,
  // so the animator ends in Idle and not in Death.
  animator_.SetTrigger("TriggerDeath");
  animator_.ResetTrigger("TriggerDeath");
  fixture_.RunFor(0.6);
  EXPECT_EQ(animator_.currentState(), "Idle");
}

TEST_F(AnimatorTest, NormalizedTimeFollowsGameTimeAndSpeed) {
  // One second at scale 0.5 is 0.5 s of game time, a quarter of Idle's 2 s. Then 2 s at scale 0.5
  // and speed 2 add 2 s, one full loop, and the value reaches 1.25 without wrapping.
  fixture_.time().SetTimeScale(0.5f);
  fixture_.RunFor(1);
  EXPECT_NEAR(animator_.normalizedTime(), 0.25f, 1e-3f);
  animator_.speed = 2;
  fixture_.RunFor(2);
  EXPECT_NEAR(animator_.normalizedTime(), 1.25f, 1e-3f) << "a looping state counts its repeats";
}

TEST_F(AnimatorTest, ACopyStartsAtTheEntryStateSharingTheController) {
  animator_.SetTrigger("TriggerDeath");
  fixture_.Frames(1);
  // Death does not accept this trigger, so it is still pending when the copy is made. Had it been
  // copied, the copy would be in Attack after the frame; had the state been copied, in Death.
  animator_.SetTrigger("TriggerAttack");
  auto& copy = *fixture_.scene().Instantiate(animator_.gameObject()).GetComponent<Animator>();
  EXPECT_EQ(copy.controller, animator_.controller);
  fixture_.Frames(1);
  EXPECT_EQ(copy.currentState(), "Idle") << "neither the state nor the pending trigger is copied";
  EXPECT_EQ(animator_.currentState(), "Death");
}

// The renderer poses what the registry lists instead of searching the level for animated models.
TEST_F(AnimatorTest, ListedForTheRendererWhileEnabledOnAnActiveObject) {
  Scene& scene = fixture_.scene();
  // The lambda returns the vector by value, so each call is a fresh snapshot of the registry.
  const auto listed = [&scene] { return RenderRegistry::Of(scene).animators(); };
  EXPECT_EQ(listed(), std::vector<Animator*>{&animator_});
  animator_.SetEnabled(false);
  EXPECT_TRUE(listed().empty());
  animator_.SetEnabled(true);
  animator_.gameObject().SetActive(false);
  EXPECT_TRUE(listed().empty());
  animator_.gameObject().SetActive(true);
  Animator& copy = *scene.Instantiate(animator_.gameObject(), nullptr).GetComponent<Animator>();
  EXPECT_EQ(Sorted(listed()), Sorted<Animator>({&animator_, &copy}));
  scene.Destroy(animator_.gameObject());
  fixture_.Frames(1);
  EXPECT_EQ(listed(), std::vector<Animator*>{&copy});
}

TEST(AnimatorControllerTest, AMistypedControllerIsRejectedByName) {
  struct Case {
    const char* what;
    void (*spoil)(AnimatorController&);
    const char* named;
  };
  // The last column is the text the error must contain, in quotes. A wrong reference is reported
  // by its misspelt name, a zero length by the name of the state that has it.
  const Case cases[] = {
      {"entry", [](AnimatorController& c) { c.entryState = "Idel"; }, "'Idel'"},
      {"target", [](AnimatorController& c) { c.transitions[0].to = "Atack"; }, "'Atack'"},
      {"source", [](AnimatorController& c) { c.transitions[0].from = "Iddle"; }, "'Iddle'"},
      {"return", [](AnimatorController& c) { c.states[1].returnTo = "Rest"; }, "'Rest'"},
      {"length", [](AnimatorController& c) { c.states[2].length = 0; }, "'Death'"},
  };
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.what);
    SceneFixture fixture([](Scene& scene) { scene.CreateObject("boss").AddComponent<Animator>(); });
    // BossController() hands out a const controller, so each case spoils a mutable copy of a fresh
    // one and no mistake leaks into the next case.
    auto controller = std::make_shared<AnimatorController>(*BossController());
    broken.spoil(*controller);
    auto& animator = *fixture.scene().Find("boss")->GetComponent<Animator>();
    animator.controller = controller;
    try {
      // The controller is assigned after the scene was built and is checked when a frame runs. The
      // exception has to travel out through Frames(); returning normally reaches ADD_FAILURE.
      fixture.Frames(1);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(broken.named), std::string::npos) << error.what();
    }
  }
}

// ---- Debug lines ----

TEST(DebugDrawTest, KeepsTheLinesOfTheLatestFrameUntilCleared) {
  SceneFixture fixture;
  Scene& scene = fixture.scene();
  engine::DebugDraw::DrawLine(scene, {0, 0, 0}, {0, 0, 5}, Color::red());
  engine::DebugDraw::DrawLine(scene, {1, 0, 0}, {1, 0, 5}, Color::green());
  auto& lines = engine::DebugDraw::Of(scene);
  ASSERT_EQ(lines.lines().size(), 2u);
  EXPECT_EQ(lines.lines()[1].to, Vector3(1, 0, 5));
  EXPECT_EQ(lines.lines()[1].color, Color::green());
  fixture.Frames(1);
  EXPECT_EQ(lines.lines().size(), 2u) << "still there for whoever draws after the frame";
  // Old lines are dropped when the first line of a new frame arrives, not when the frame changes.
  // That is why two lines were still there after Frames(1) and one is left now.
  engine::DebugDraw::DrawLine(scene, {0, 0, 0}, {0, 1, 0}, Color::blue());
  EXPECT_EQ(lines.lines().size(), 1u) << "a new frame's line replaces the unshown ones";
  lines.Clear();
  EXPECT_TRUE(lines.lines().empty());
}

}  // namespace

TEST(ModelTest, FlattensATreeOfRenderersIntoPartsInTheRootsSpaceAndCopiesShareIt) {
  testing_support::SceneFixture fixture;
  engine::Scene& scene = fixture.scene();
  GameObject& look = scene.CreateTemplate("apple");
  look.transform().SetPosition({10, 0, 0});
  GameObject& body = scene.CreateObject("body", &look.transform());
  // These numbers make nesting visible. The stem sits at y 1 inside a body at y 0.3 with scale
  // 0.5, so in the root's space it is at 0.3 + 0.5 * 1 = 0.8 with scale 0.5. The root's own x of
  // 10 must not appear.
  body.transform().SetLocalPosition({0, 0.3f, 0});
  body.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>();
  bodyRenderer.mesh = engine::PrimitiveMesh::Sphere;
  GameObject& stem = scene.CreateObject("stem", &body.transform());
  stem.transform().SetLocalPosition({0, 1, 0});
  stem.AddComponent<engine::MeshRenderer>().mesh = engine::PrimitiveMesh::Cylinder;
  stem.SetActive(false);

  // The root has no renderer and adds no part, so two parts remain, the parent's before the
  // child's.
  const auto model = engine::Model::Flatten(look);
  ASSERT_EQ(model->parts.size(), 2u) << "inactive parts belong to the model too";
  EXPECT_EQ(model->parts[0].mesh, engine::PrimitiveMesh::Sphere);
  EXPECT_NEAR(model->parts[0].position.x, 0, 1e-5) << "in the root's space, not the world's";
  EXPECT_NEAR(model->parts[1].position.y, 0.8f, 1e-5);
  EXPECT_NEAR(model->parts[1].scale.x, 0.5f, 1e-5);
  // No material was given to the body, so both sides are null: the part keeps that absence instead
  // of making a default.
  EXPECT_EQ(model->parts[0].material, bodyRenderer.sharedMaterial());

  GameObject& holder = scene.CreateTemplate("holder");
  holder.AddComponent<engine::ModelRenderer>().model = model;
  GameObject& copy = scene.Instantiate(holder);
  EXPECT_EQ(copy.GetComponent<engine::ModelRenderer>()->model, model);
  const auto& models = engine::RenderRegistry::Of(scene).models();
  EXPECT_EQ(std::count(models.begin(), models.end(), copy.GetComponent<engine::ModelRenderer>()), 1);
  copy.SetActive(false);
  // An empty list also shows that the holder template, which carries the same component, was never
  // listed.
  EXPECT_TRUE(engine::RenderRegistry::Of(scene).models().empty());
}
