/*
 * Checks the order in which a scene calls component hooks, from creation through ticking to
 * destruction, copying and reloading. Tests build a scene through SceneFixture, often with a
 * builder callback that runs as part of the scene load, then advance frames and compare what was
 * recorded with an expected list. Probe components append to one shared vector, which is emptied
 * before each test and often again midway, to drop the hooks of the set-up. The onAwake and
 * onUpdate callbacks let a test copy, destroy or reload from inside a hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "support/SceneFixture.h"

using engine::Behaviour;
using engine::GameObject;
using engine::Scene;
using testing_support::SceneFixture;

namespace {

// One list for all probes, so it shows the order between objects as well as between the hooks of
// one object.
std::vector<std::string> calls;

// Records every hook it receives as "<name>.<hook>".
class Probe : public Behaviour<Probe> {
 public:
  explicit Probe(std::string label = "") : label(std::move(label)) {}
  // Travels with the component when a template is copied, so a copy records under the template's
  // label, whatever its object is called.
  std::string label;
  // The callbacks run after their hook has been recorded, so whatever they set off appears later
  // in the list. An empty one is skipped.
  std::function<void(Probe&)> onAwake;
  std::function<void(Probe&)> onUpdate;

 private:
  void Record(const char* hook) { calls.push_back(label + "." + hook); }
  void Awake() override {
    Record("Awake");
    if (onAwake) onAwake(*this);
  }
  void Start() override { Record("Start"); }
  void OnEnable() override { Record("OnEnable"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void FixedUpdate() override { Record("FixedUpdate"); }
  void Update() override {
    Record("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Record("LateUpdate"); }
};

// Overrides no tick at all.
class Quiet : public Behaviour<Quiet> {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
};

// Matches the text anywhere in an entry and keeps the order of the rest. "Update" therefore drops
// FixedUpdate and LateUpdate too, and a label that contained the hook's name would be dropped with
// it.
std::vector<std::string> Without(const std::vector<std::string>& all, const std::string& hook) {
  std::vector<std::string> kept;
  for (const auto& call : all) {
    if (call.find(hook) == std::string::npos) kept.push_back(call);
  }
  return kept;
}

}  // namespace

TEST_F(LifecycleTest, LoadRunsEveryCreationStepInCreationOrderBeforeAnyStart) {
  SceneFixture fixture([](Scene& scene) {
    GameObject& first = scene.CreateObject("first");
    GameObject& second = scene.CreateObject("second");
    first.AddComponent<Probe>("a");
    // A child created after "second" still comes after it: creation order, not hierarchy order.
    GameObject& child = scene.CreateObject("child", &first.transform());
    second.AddComponent<Probe>("b");
    child.AddComponent<Probe>("c");
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<Probe>("hidden");
    // Switched off while the builder still runs. Creation steps come after the builder, so this
    // probe records nothing at all, not even an OnDisable.
    hidden.SetActive(false);
  });
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                             "c.OnEnable", "a.Start", "b.Start", "c.Start"}));
}

TEST_F(LifecycleTest, FrameRunsPhysicsStepsThenUpdateThenLateUpdate) {
  SceneFixture fixture([](Scene& scene) { scene.CreateObject("o").AddComponent<Probe>("p"); });
  calls.clear();
  // 0.05 s of game time holds two physics steps of 0.02 s.
  fixture.Frames(1, 0.05);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.FixedUpdate", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  calls.clear();
  // The remaining 0.01 s plus this frame's 0.01 s make one more step.
  fixture.Frames(1, 0.01);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, SixtyFramesOfRealTimeGiveFiftyPhysicsSteps) {
  int steps = 0;
  class Counter : public Behaviour<Counter> {
   public:
    int* steps = nullptr;

   private:
    void FixedUpdate() override { ++*steps; }
  };
  // The pointer is set while the scene is being built, before a frame can reach FixedUpdate, which
  // dereferences it unchecked.
  SceneFixture fixture([&](Scene& scene) { scene.CreateObject("o").AddComponent<Counter>().steps = &steps; });
  fixture.Frames(60);
  // Sixty default frames make one second, and 1 / 0.02 = 50. At a time scale of 0.1 the same
  // second holds 0.1 s of game time, which is 5 steps.
  EXPECT_EQ(steps, 50);
  fixture.application().time().SetTimeScale(0.1f);
  steps = 0;
  fixture.Frames(60);
  EXPECT_EQ(steps, 5);
}

TEST_F(LifecycleTest, ASceneMakesOneOfEachSystemOnFirstAskAndStepsOnlyTheSteppedOnes) {
  // Kept can only be constructed from a scene, while Stepped has just a default constructor, so
  // System has to be able to make both kinds.
  struct Kept : engine::SceneSystem {
    explicit Kept(Scene& scene) : madeFor(&scene) {}
    Scene* madeFor;
  };
  struct Stepped : engine::SteppedSystem {
    void FixedStep(float stepSeconds) override {
      ++steps;
      lastStep = stepSeconds;
    }
    int steps = 0;
    float lastStep = 0;
  };
  SceneFixture fixture;
  Scene& scene = fixture.scene();
  Kept& kept = scene.System<Kept>();
  EXPECT_EQ(kept.madeFor, &scene);
  EXPECT_EQ(&scene.System<Kept>(), &kept);
  // Asked for before the frames run: the system is made here, and its count covers the whole
  // second that follows.
  const Stepped& stepped = scene.System<Stepped>();
  fixture.Frames(60);
  EXPECT_EQ(stepped.steps, 50);
  EXPECT_FLOAT_EQ(stepped.lastStep, 0.02f);
}

TEST_F(LifecycleTest, ActivatingLaterRunsCreationStepThenStartBeforeFirstTick) {
  GameObject* hidden = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    hidden = &scene.CreateObject("hidden");
    hidden->AddComponent<Probe>("h");
    hidden->SetActive(false);
  });
  EXPECT_TRUE(calls.empty());
  fixture.Frames(1);
  EXPECT_TRUE(calls.empty());
  // Awake and OnEnable run inside this call, not at the next frame; Start waits for that frame.
  hidden->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
  calls.clear();
  fixture.Frames(1);
  // Physics steps are filtered out because their number depends on the time left over from earlier
  // frames, not on the activation tested here.
  EXPECT_EQ(Without(calls, "FixedUpdate"), (std::vector<std::string>{"h.Start", "h.Update", "h.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheWholeSubtreeAndReactivationDoesNotRecreate) {
  GameObject* parent = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    parent = &scene.CreateObject("parent");
    parent->AddComponent<Probe>("p");
    scene.CreateObject("child", &parent->transform()).AddComponent<Probe>("c");
  });
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
  // The child's own switch stays on; only its state in the hierarchy follows the parent. That is
  // why switching the parent on again is enough to bring the child back.
  EXPECT_FALSE(parent->transform().GetChild(0).gameObject().activeInHierarchy());
  EXPECT_TRUE(parent->transform().GetChild(0).gameObject().activeSelf());
  calls.clear();
  fixture.Frames(1);
  EXPECT_TRUE(calls.empty()) << "inactive objects are not ticked";
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndRunsItsCreationStepBeforeReturning) {
  GameObject* prefab = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    prefab = &scene.CreateTemplate("brick");
    prefab->SetTag("Brick");
    prefab->AddComponent<Probe>("copy");
    GameObject& collider = scene.CreateObject("collider", &prefab->transform());
    collider.transform().SetLocalPosition({0, 1, 0});
  });
  EXPECT_TRUE(calls.empty()) << "templates are kept out of play";
  GameObject& holder = fixture.scene().CreateObject("holder");
  holder.transform().SetPosition({10, 0, 0});
  // The position is given in world space although a parent is passed. With the holder at x = 10
  // and the copy at x = 0, the local x becomes 0 - 10 = -10.
  GameObject& copy = fixture.scene().Instantiate(*prefab, &holder.transform(), {0, 0, 5},
                                                 engine::Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(calls, (std::vector<std::string>{"copy.Awake", "copy.OnEnable"}));
  EXPECT_EQ(copy.tag(), "Brick");
  EXPECT_EQ(&copy.transform().parent()->gameObject(), &holder);
  EXPECT_NEAR(copy.transform().position().z, 5, 1e-5);
  EXPECT_NEAR(copy.transform().localPosition().x, -10, 1e-5);
  ASSERT_EQ(copy.transform().childCount(), 1);
  // The child keeps its local offset, turned with its copied parent: local up stays up.
  EXPECT_NEAR(copy.transform().GetChild(0).position().y, 1, 1e-5);
  EXPECT_NE(copy.GetComponent<Probe>(), prefab->GetComponent<Probe>());
}

TEST_F(LifecycleTest, CopiedReferencesIntoTheTemplatePointAtTheCopy) {
  class Linked : public Behaviour<Linked> {
   public:
    engine::Ref<Probe> part{this};
    engine::Ref<GameObject> outside{this};
  };
  GameObject* prefab = nullptr;
  GameObject* elsewhere = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    elsewhere = &scene.CreateObject("elsewhere");
    prefab = &scene.CreateTemplate("item");
    Linked& linked = prefab->AddComponent<Linked>();
    // This target lies inside the copied tree, so the copy must refer to its own child's probe.
    // The other reference leads out of the tree and must keep its target.
    linked.part = &scene.CreateObject("part", &prefab->transform()).AddComponent<Probe>("part");
    linked.outside = elsewhere;
  });
  GameObject& copy = fixture.scene().Instantiate(*prefab);
  const Linked* linked = copy.GetComponent<Linked>();
  EXPECT_EQ(linked->part, copy.transform().GetChild(0).gameObject().GetComponent<Probe>());
  EXPECT_EQ(linked->outside, elsewhere);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrame) {
  SceneFixture fixture;
  GameObject& victim = fixture.scene().CreateObject("victim");
  fixture.scene().CreateObject("child", &victim.transform()).AddComponent<Probe>("child");
  Probe& killer = fixture.scene().CreateObject("killer").AddComponent<Probe>("killer");
  bool seenDuringFrame = false;
  killer.onUpdate = [&](Probe& self) {
    // The count reads 2 during the second Frames(1) below, so the first frame passes undisturbed
    // and the destruction falls after the list was cleared.
    if (self.time().frameCount() != 2) return;
    self.scene().Destroy(victim);
    // Only the parent is destroyed, yet the search no longer finds its child: the request covers
    // the subtree at once, while the hierarchy itself stays intact until the frame ends.
    seenDuringFrame = self.scene().Find("child") == nullptr && victim.transform().childCount() == 1;
  };
  fixture.Frames(1);
  calls.clear();
  fixture.Frames(1);
  EXPECT_TRUE(seenDuringFrame) << "the object is gone from searches but still there during the frame";
  EXPECT_EQ(calls.back(), "child.OnDestroy");
  EXPECT_EQ(fixture.scene().Find("victim"), nullptr);
  EXPECT_EQ(fixture.scene().RootObjects().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestructionCountsGameTime) {
  SceneFixture fixture;
  GameObject& object = fixture.scene().CreateObject("later");
  fixture.application().time().SetTimeScale(0.5f);
  // At half speed 1 s of game time takes 2 s of real time. After 1.9 s only 0.95 s have passed and
  // the object remains; after 2.1 s it is 1.05 s.
  fixture.scene().Destroy(object, 1.0f);
  fixture.RunFor(1.9);
  EXPECT_NE(fixture.scene().Find("later"), nullptr);
  fixture.RunFor(0.2);
  EXPECT_EQ(fixture.scene().Find("later"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentAndItsChildInOneFrameFreesEachOnce) {
  SceneFixture fixture;
  GameObject& parent = fixture.scene().CreateObject("parent");
  parent.AddComponent<Probe>("p");
  GameObject& child = fixture.scene().CreateObject("child", &parent.transform());
  child.AddComponent<Probe>("c");
  fixture.scene().Destroy(child);
  fixture.scene().Destroy(parent);
  // A third request for an object already due to go. The child is freed at the end of the first
  // frame, long before this delay runs out, so the late request must not reach freed memory or
  // repeat its hooks.
  fixture.scene().Destroy(child, 0.5f);
  calls.clear();
  // Forty frames are about 0.67 s, enough for the 0.5 s delay to expire within the test.
  fixture.Frames(40);
  EXPECT_EQ(Without(Without(Without(calls, "Update"), "Start"), "LateUpdate"),
            (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
  EXPECT_TRUE(fixture.scene().RootObjects().empty());
}

TEST_F(LifecycleTest, SceneLoadTearsDownAtTheEndOfTheFrameAndRebuilds) {
  int builds = 0;
  SceneFixture fixture([&](Scene& scene) {
    // Counts the runs of the builder and numbers the labels, so hooks of the first scene (s1) can
    // be told from those of its replacement (s2).
    ++builds;
    Probe& probe = scene.CreateObject("loader").AddComponent<Probe>("s" + std::to_string(builds));
    // The request only takes effect at the end of the frame, which is why s1 still gets its
    // LateUpdate. The new scene is started within the load but gets no Update until the next
    // frame, so one frame gives exactly one reload.
    probe.onUpdate = [](Probe& self) { self.scene().LoadScene(0); };
  });
  calls.clear();
  fixture.Frames(1);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(Without(calls, "FixedUpdate"),
            (std::vector<std::string>{"s1.Update", "s1.LateUpdate", "s1.OnDisable", "s1.OnDestroy",
                                      "s2.Awake", "s2.OnEnable", "s2.Start"}));
}

// A slow motion running when its scene is replaced must not carry over into the next one.
TEST_F(LifecycleTest, EverySceneLoadStartsAtNormalSpeed) {
  std::vector<float> scalesAtCreation;
  SceneFixture fixture([&](Scene& scene) {
    Probe& probe = scene.CreateObject("slowMotion").AddComponent<Probe>();
    // Set after AddComponent and still in time, because during a load Awake waits until the
    // builder has returned.
    probe.onAwake = [&](Probe& self) { scalesAtCreation.push_back(self.time().timeScale()); };
    probe.onUpdate = [](Probe& self) {
      self.time().SetTimeScale(0.1f);
      self.scene().LoadScene(0);
    };
  });
  fixture.Frames(1);
  // One entry from the first load and one from the reload. The second would be 0.1 if the speed
  // set in Update survived the change of scene.
  EXPECT_EQ(scalesAtCreation, (std::vector<float>{1, 1}));
  EXPECT_EQ(fixture.application().time().timeScale(), 1);
}

TEST_F(LifecycleTest, ComponentsWithoutTicksLeaveTheTickLists) {
  SceneFixture fixture;
  for (int i = 0; i < 100; ++i) fixture.scene().CreateObject("quiet").AddComponent<Quiet>();
  fixture.scene().CreateObject("busy").AddComponent<Probe>("busy");
  EXPECT_EQ(fixture.scene().TickingCount(), 1u) << "known from the class, before any tick";
  fixture.Frames(2);
  EXPECT_EQ(fixture.scene().TickingCount(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentIsNotTickedAndStartsWhenEnabled) {
  SceneFixture fixture;
  GameObject& object = fixture.scene().CreateObject("o");
  Probe& probe = object.AddComponent<Probe>("p");
  // The scene is already loaded, so AddComponent has run Awake and OnEnable by now. Start has not
  // run yet and is held back until the component is enabled again.
  probe.SetEnabled(false);
  fixture.Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable"}));
  calls.clear();
  probe.SetEnabled(true);
  fixture.Frames(1);
  EXPECT_EQ(Without(calls, "FixedUpdate"),
            (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, CreationStepsMayCopyTemplatesDuringTheLoad) {
  SceneFixture fixture([](Scene& scene) {
    GameObject& prefab = scene.CreateTemplate("item");
    prefab.AddComponent<Probe>("item");
    Probe& generator = scene.CreateObject("generator").AddComponent<Probe>("gen");
    // The capture refers to the template object itself, not to the builder's local name for it, so
    // it is still valid when Awake runs after the builder.
    generator.onAwake = [&prefab](Probe& self) { self.scene().Instantiate(prefab, &self.transform()); };
    scene.CreateObject("after").AddComponent<Probe>("after");
  });
  // The copy's creation step is nested in gen.Awake, ahead of gen.OnEnable. The copy also starts
  // before its generator, although it was created later.
  EXPECT_EQ(calls, (std::vector<std::string>{"gen.Awake", "item.Awake", "item.OnEnable", "gen.OnEnable",
                                             "after.Awake", "after.OnEnable", "item.Start", "gen.Start",
                                             "after.Start"}));
}

TEST_F(LifecycleTest, HooksOfAnActivatedObjectSeeItsChildrenActive) {
  GameObject* panel = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    panel = &scene.CreateObject("panel");
    scene.CreateObject("label", &panel->transform());
    panel->SetActive(false);
  });
  bool childActiveAtAwake = false;
  // The panel is inactive, so Awake has not run yet and the callback can still be set.
  // SetActive(true) must mark the children active before it calls this hook.
  Probe& probe = panel->AddComponent<Probe>("panel");
  probe.onAwake = [&](Probe& self) {
    childActiveAtAwake = self.transform().GetChild(0).gameObject().activeInHierarchy();
  };
  panel->SetActive(true);
  EXPECT_TRUE(childActiveAtAwake);
}
