// The level's looks: built from primitives, they must stay readable (every ingredient its own
// look, the score walls a scale), fit the places the game puts them at, and carry the engine
// parts the game drives (the boss's animator and confetti).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/managers/PrefsKeys.h"
#include "scene/LevelScene.h"
#include "scene/looks/BackdropLook.h"
#include "scene/looks/BossLook.h"
#include "scene/looks/BrickLooks.h"
#include "scene/looks/EnvironmentLooks.h"
#include "scene/looks/FinishLooks.h"
#include "scene/looks/GroundTiles.h"
#include "scene/looks/IngredientLooks.h"
#include "scene/looks/Palette.h"
#include "scene/looks/RoadLooks.h"
#include "support/SceneFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;
using testing_support::SceneFixture;

// ---- Helpers ----

// A loaded scene with a template holder to build looks under, as the level's scene data does.
class LooksScene {
 public:
  LooksScene() : holder_(&fixture_.scene().CreateTemplate("looks")) {}

  engine::Scene& scene() { return fixture_.scene(); }
  GameObject& holder() { return *holder_; }
  SceneFixture& fixture() { return fixture_; }
  // The palette belongs to the scene, not to this class: Of hands back the same object for the
  // same scene, which LooksShareTheScenesMaterialsInsteadOfMakingTheirOwn checks. Materials
  // compared by pointer in the tests below rely on that.
  scene::Palette& palette() { return scene::Palette::Of(scene()); }

 private:
  // Must stay declared before holder_. Members are initialised in declaration order, and holder_
  // is taken from this fixture's scene, so with the two swapped the constructor would use a
  // fixture that does not exist yet.
  SceneFixture fixture_;
  // Points at an object created in the fixture's scene. This class never deletes it.
  GameObject* holder_;
};

// Passing true takes in inactive objects as well. Ingredient looks after the first and whole
// sceneries are built switched off, and without the flag they would give no renderers, hence
// inside-out bounds and empty signatures.
std::vector<MeshRenderer*> Renderers(const GameObject& root) {
  return root.GetComponentsInChildren<MeshRenderer>(true);
}

// Looks at direct children and returns the first with that name, so deeper parts are reached by
// nesting calls, as in Child(Child(finish, post), "pole"). A missing name throws with both names
// in the message, which lets callers use the reference without a null check.
GameObject& Child(const GameObject& parent, std::string_view name) {
  for (int i = 0; i < parent.transform().childCount(); ++i) {
    GameObject& child = parent.transform().GetChild(i).gameObject();
    if (child.name() == name) return child;
  }
  throw std::runtime_error("no child '" + std::string(name) + "' under '" + parent.name() + "'");
}

// World-space box round whatever the renderers draw, from the corners of each primitive's extents.
struct Bounds {
  // The box starts inside out, with min at the largest float and max at the lowest, so the first
  // point added becomes both corners and no "empty" flag is needed.
  Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
              std::numeric_limits<float>::max()};
  Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
              -std::numeric_limits<float>::max()};

  void Add(Vector3 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
  }
  // The other box must already hold a point. Adding an untouched box would feed its inside-out
  // corners in as points and stretch this one to the full float range.
  void Add(const Bounds& other) {
    Add(other.min);
    Add(other.max);
  }
  Vector3 size() const { return max - min; }
};

// The exact reach of the turned and scaled unit primitive along one world axis, from the images a,
// b, c of its local axes on that world axis (the renderer's unit primitives, see scene::UnitExtents).
std::pair<float, float> Reach(engine::PrimitiveMesh mesh, float a, float b, float c) {
  using engine::PrimitiveMesh;
  // How far a ball of radius 0.5 reaches along an axis: half the length of (a, b, c). A ball
  // turned 45 degrees about z has a = b = 0.707 and c = 0 up to sign, which still gives 0.5. The
  // disc below is the same sum for a circle in the local xz plane, so b drops out.
  const float ball = 0.5f * std::sqrt(a * a + b * b + c * c);
  const float disc = 0.5f * std::sqrt(a * a + c * c);
  float half = 0;
  switch (mesh) {
    case PrimitiveMesh::Box:
      // A box's furthest corner adds up all three half edges. Turned 45 degrees about z, a unit
      // box has a = b = 0.707 and c = 0 up to sign, so it reaches 0.707 instead of 0.5.
      half = 0.5f * (std::abs(a) + std::abs(b) + std::abs(c));
      break;
    case PrimitiveMesh::Sphere:
      half = ball;
      break;
    case PrimitiveMesh::Cylinder:
      // The unit cylinder is 2 high, from -1 to 1 on its own y axis, so b counts in full while the
      // disc's radius is 0.5. Upright and unscaled it reaches 1 upwards and 0.5 sideways.
      half = disc + std::abs(b);
      break;
    case PrimitiveMesh::Capsule:
      // A capsule is a ball of radius 0.5 slid from -0.5 to 0.5 along y. Along its own axis that
      // makes 0.5 + 0.5 = 1, and across it 0.5.
      half = ball + 0.5f * std::abs(b);
      break;
    case PrimitiveMesh::Cone:
      // The cone is the one shape here that is not symmetric about its centre, so it returns its
      // two ends itself. The tip is at +0.5 on y and the base disc at -0.5. With a = 0.6, b = 0.8,
      // c = 0 the disc reaches 0.3, the tip stands at 0.4 and the base spans -0.7 to -0.1, which
      // gives {-0.7, 0.4}.
      return {std::min(0.5f * b, -0.5f * b - disc), std::max(0.5f * b, -0.5f * b + disc)};
    case PrimitiveMesh::Plane:
      // The unit plane is 10 by 10 in local x and z and has no thickness, so its y axis adds
      // nothing.
      half = 5 * (std::abs(a) + std::abs(c));
      break;
    case PrimitiveMesh::Quad:
      // The quad is a 1 by 1 square in local x and y, so it has no depth along its z axis.
      half = 0.5f * (std::abs(a) + std::abs(b));
      break;
  }
  return {-half, half};
}

// Transforms the local origin and the tips of the three unit axes. Subtracting the centre removes
// the position and leaves each axis with its rotation and scale, parents included. The x parts of
// the three axes then give the reach along world x, and likewise for y and z. Adding the low and
// the high corner is enough, since Reach returns its pair in that order.
Bounds BoundsOf(const MeshRenderer& renderer) {
  const engine::Transform& t = renderer.transform();
  const Vector3 centre = t.TransformPoint(Vector3::zero());
  const Vector3 a = t.TransformPoint(Vector3::right()) - centre;
  const Vector3 b = t.TransformPoint(Vector3::up()) - centre;
  const Vector3 c = t.TransformPoint(Vector3::forward()) - centre;
  const auto x = Reach(renderer.mesh, a.x, b.x, c.x);
  const auto y = Reach(renderer.mesh, a.y, b.y, c.y);
  const auto z = Reach(renderer.mesh, a.z, b.z, c.z);
  Bounds bounds;
  bounds.Add(centre + Vector3{x.first, y.first, z.first});
  bounds.Add(centre + Vector3{x.second, y.second, z.second});
  return bounds;
}

// Unites the boxes of all renderers under the root, inactive ones included. With no renderer at
// all the result stays inside out, so callers pass roots that are known to draw something.
Bounds BoundsOf(const GameObject& root) {
  Bounds bounds;
  for (const MeshRenderer* renderer : Renderers(root)) bounds.Add(BoundsOf(*renderer));
  return bounds;
}

// What a look is drawn with, whatever its parts' sizes: the set of mesh and colour pairs.
using Signature = std::set<std::tuple<int, float, float, float>>;

Signature SignatureOf(const GameObject& root) {
  // A set drops repeats, so two red spheres of different sizes leave a single entry and the number
  // of parts does not show. Two looks count as different when at least one pairing of mesh and
  // colour is found in just one of them. The material is read without a null check; the test over
  // all builders covers that.
  Signature signature;
  for (const MeshRenderer* renderer : Renderers(root)) {
    const Color color = renderer->sharedMaterial()->color;
    signature.insert({static_cast<int>(renderer->mesh), color.r, color.g, color.b});
  }
  return signature;
}

// Hue in degrees, 0..360, worked out independently of the palette's own colour code.
float Hue(Color c) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float range = max - min;
  // A grey has no hue and would divide by zero below, so it counts as 0. Tests that judge a colour
  // by its hue therefore check its saturation too.
  if (range <= 0) return 0;
  float hue = 0;
  if (max == c.r) {
    // fmod keeps the sign, so a red leaning to blue comes out negative: (1, 0, 0.5) gives -0.5,
    // then -30 degrees, and the last line turns that into 330. Pure green takes the next branch
    // and gives 2, which is 120 degrees.
    hue = std::fmod((c.g - c.b) / range, 6.0f);
  } else if (max == c.g) {
    hue = (c.b - c.r) / range + 2;
  } else {
    hue = (c.r - c.g) / range + 4;
  }
  hue *= 60;
  return hue < 0 ? hue + 360 : hue;
}

float Saturation(Color c) {
  const float max = std::max({c.r, c.g, c.b});
  // The spread of the channels as a share of the strongest one: (0.8, 0.4, 0.4) gives 0.5. Black
  // returns 0 before the division.
  return max <= 0 ? 0 : (max - std::min({c.r, c.g, c.b})) / max;
}

// ---- Every builder ----

struct Builder {
  const char* name;
  // Holds plain functions and lambdas alike, so builders that need a variant or a kind can be
  // called just like those that take a scene and a parent.
  std::function<GameObject&(engine::Scene&, GameObject&)> build;
};

// Lists the builders once per variant or kind. The lambdas capture the loop counter by value
// because they run after the loops have ended; a reference would dangle.
std::vector<Builder> EveryBuilder() {
  std::vector<Builder> builders;
  for (int variant = 0; variant < scene::kIngredientVariantCount; ++variant) {
    builders.push_back({"ingredients", [variant](engine::Scene& s, GameObject& p) -> GameObject& {
                          return scene::BuildIngredientLooks(s, p, variant);
                        }});
  }
  for (int variant = 0; variant < scene::kRoadElementVariantCount; ++variant) {
    builders.push_back({"road element", [variant](engine::Scene& s, GameObject& p) -> GameObject& {
                          return scene::BuildRoadElementLook(s, p, variant);
                        }});
  }
  for (int kind = 0; kind < scene::kEnvironmentCount; ++kind) {
    builders.push_back({"environment", [kind](engine::Scene& s, GameObject& p) -> GameObject& {
                          // This builder returns a struct rather than the object itself, so the
                          // lambda hands on its root to fit the common signature.
                          return *scene::BuildEnvironmentLook(s, p, static_cast<scene::Environment>(kind)).root;
                        }});
  }
  builders.push_back({"brick", scene::BuildBrickLook});
  builders.push_back({"finish line", scene::BuildFinishLineLook});
  builders.push_back({"finish", scene::BuildFinishLook});
  builders.push_back({"target finish", scene::BuildTargetFinishLook});
  builders.push_back({"boss", scene::BuildBossLook});
  builders.push_back({"start road", scene::BuildStartRoadLook});
  builders.push_back({"boss arena", scene::BuildBossArenaLook});
  return builders;
}

TEST(LooksTest, EveryBuilderReturnsItsLookUnderTheParentWithAMaterialOnEveryRenderer) {
  LooksScene looks;
  for (const Builder& builder : EveryBuilder()) {
    SCOPED_TRACE(builder.name);
    // Each builder gets a parent of its own, so a look hung on the holder or under an earlier
    // parent fails the check that follows.
    GameObject& parent = looks.scene().CreateObject("parent", &looks.holder().transform());
    GameObject& root = builder.build(looks.scene(), parent);
    EXPECT_EQ(root.transform().parent(), &parent.transform());
    const std::vector<MeshRenderer*> renderers = Renderers(root);
    // Without this, a builder that draws nothing would pass, since the material loop below would
    // have nothing to check.
    EXPECT_FALSE(renderers.empty());
    for (const MeshRenderer* renderer : renderers) {
      EXPECT_NE(renderer->sharedMaterial(), nullptr) << renderer->gameObject().name();
    }
  }
}

// ---- Palette ----

TEST(PaletteTest, ScoreWallsRunFromGreenToPurpleInOneDirection) {
  LooksScene looks;
  const auto& walls = looks.palette().scoreWallBricks();
  // Stops the test here on a wrong count, because front() and back() below are undefined on an
  // empty list.
  ASSERT_EQ(walls.size(), 10u);
  std::vector<float> hues;
  std::set<std::tuple<float, float, float>> distinct;
  for (const auto& wall : walls) {
    const Color c = wall->color;
    distinct.insert({c.r, c.g, c.b});
    EXPECT_GT(Saturation(c), 0.5f) << wall->name;
    // Unwrapped so the way from green (120) past red (0) to purple (about -80) only falls.
    const float hue = Hue(c);
    // With the cut at 200, green's 120 stays as it is while a purple of 280 becomes -80 and a
    // bluish red of 350 becomes -10, so the list falls steadily instead of jumping up after red.
    hues.push_back(hue > 200 ? hue - 360 : hue);
  }
  EXPECT_EQ(distinct.size(), walls.size());
  EXPECT_NEAR(hues.front(), 120, 15) << "the first wall is green";
  EXPECT_NEAR(hues.back(), -80, 20) << "the last wall is purple";
  // Neighbours must lie more than 5 degrees apart. From 120 down to -80 in nine steps leaves about
  // 22 degrees a step on average, so this catches two walls that nearly share a hue while allowing
  // uneven steps.
  for (std::size_t i = 1; i < hues.size(); ++i) EXPECT_LT(hues[i], hues[i - 1] - 5) << "wall " << i;
}

TEST(PaletteTest, ObstacleBricksAreDistinctWarmBrickColours) {
  LooksScene looks;
  const auto& bricks = looks.palette().obstacleBricks();
  ASSERT_GE(bricks.size(), 5u);
  std::set<std::tuple<float, float, float>> distinct;
  for (const auto& brick : bricks) {
    const Color c = brick->color;
    distinct.insert({c.r, c.g, c.b});
    // The hue is not unwrapped here, so a red leaning to blue, at 350 say, fails just as a yellow
    // does. A grey would pass with its hue of 0, and the saturation check on the next line is what
    // refuses it.
    EXPECT_LE(Hue(c), 35) << brick->name << " is a red, orange or terracotta";
    EXPECT_GT(Saturation(c), 0.45f) << brick->name;
  }
  EXPECT_EQ(distinct.size(), bricks.size());
}

TEST(PaletteTest, LooksShareTheScenesMaterialsInsteadOfMakingTheirOwn) {
  LooksScene looks;
  const scene::Palette& palette = looks.palette();
  EXPECT_EQ(&scene::Palette::Of(looks.scene()), &palette);
  // Gathers the materials by address. A look that made its own material in exactly the same colour
  // would still be caught, because its pointer is not in the set.
  std::set<const engine::Material*> paints;
  for (std::size_t i = 0; i < scene::kPaintCount; ++i)
    paints.insert(palette.Get(static_cast<scene::Paint>(i)).get());
  for (int variant = 0; variant < scene::kIngredientVariantCount; ++variant) {
    for (const MeshRenderer* renderer :
         Renderers(scene::BuildIngredientLooks(looks.scene(), looks.holder(), variant))) {
      EXPECT_TRUE(paints.count(renderer->sharedMaterial().get())) << renderer->gameObject().name();
    }
  }
}

TEST(PaletteTest, AskingForAConfettiSoundThatIsNotThereIsAnError) {
  LooksScene looks;
  // The two nearest indices outside the range, one past the last clip and one before the first,
  // where an off-by-one in the bounds check would show.
  EXPECT_THROW(looks.palette().confettiClip(scene::Palette::kConfettiClipCount), std::out_of_range);
  EXPECT_THROW(looks.palette().confettiClip(-1), std::out_of_range);
}

// ---- Ingredients ----

class IngredientLooksTest : public testing::TestWithParam<int> {};

TEST_P(IngredientLooksTest, FifteenDistinctLooksStandOnTheRoadWithOnlyTheFirstShown) {
  LooksScene looks;
  GameObject& model = scene::BuildIngredientLooks(looks.scene(), looks.holder(), GetParam());
  ASSERT_EQ(model.transform().childCount(), scene::kIngredientLookCount);
  std::vector<Signature> signatures;
  for (int i = 0; i < scene::kIngredientLookCount; ++i) {
    const GameObject& look = model.transform().GetChild(i).gameObject();
    SCOPED_TRACE(look.name());
    EXPECT_EQ(look.name(), "look " + std::to_string(i));
    // All looks stand on the same spot in one model, so exactly one may be active after building.
    // The bounds and signatures below still see the hidden ones, because the helpers include
    // inactive objects.
    EXPECT_EQ(look.activeSelf(), i == 0);
    const Bounds bounds = BoundsOf(look);
    EXPECT_GE(bounds.min.y, -0.005f) << "nothing sinks into the road";
    EXPECT_GE(bounds.size().x, 0.45f);
    EXPECT_LE(bounds.size().x, 0.7f);
    EXPECT_LE(bounds.size().z, 0.7f);
    EXPECT_GE(bounds.size().y, 0.12f) << "not flat on the road";
    EXPECT_LE(bounds.size().y, 0.8f);
    // Half of min + max is the middle of the box: from -0.3 to 0.4 it lies at 0.05, which passes.
    // The small allowance leaves room for a leaf or stalk on one side.
    EXPECT_LE(std::abs(bounds.min.x + bounds.max.x) / 2, 0.08f) << "centred on its object";
    signatures.push_back(SignatureOf(look));
  }
  // Compares each pair once, 105 pairs for fifteen looks. Since signatures ignore size and count,
  // two looks of the same shapes and colours fail here even if they are arranged differently.
  for (std::size_t a = 0; a < signatures.size(); ++a) {
    for (std::size_t b = a + 1; b < signatures.size(); ++b) {
      EXPECT_NE(signatures[a], signatures[b]) << "look " << a << " and look " << b << " are drawn alike";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, IngredientLooksTest,
                         testing::Range(0, scene::kIngredientVariantCount));

TEST(IngredientLooksVariantsTest, VariantsArrangeTheSameIngredientDifferentlyAndAnUnknownOneIsRefused) {
  LooksScene looks;
  std::vector<std::vector<Bounds>> lookBounds;
  for (int variant = 0; variant < scene::kIngredientVariantCount; ++variant) {
    GameObject& model = scene::BuildIngredientLooks(looks.scene(), looks.holder(), variant);
    lookBounds.emplace_back();
    for (int i = 0; i < scene::kIngredientLookCount; ++i) {
      lookBounds.back().push_back(BoundsOf(model.transform().GetChild(i).gameObject()));
    }
  }
  for (int i = 0; i < scene::kIngredientLookCount; ++i) {
    // Fails when variants 1 and 2 both match variant 0 in size to within 0.01. One of them may
    // match for a given ingredient, as long as the other differs.
    EXPECT_FALSE(ApproxEqual(lookBounds[0][i].size(), lookBounds[1][i].size(), 0.01f) &&
                 ApproxEqual(lookBounds[0][i].size(), lookBounds[2][i].size(), 0.01f))
        << "look " << i;
  }
  // With three variants numbered from 0, these are the first number past the end and the first
  // before the start.
  EXPECT_THROW(scene::BuildIngredientLooks(looks.scene(), looks.holder(), 3), std::invalid_argument);
  EXPECT_THROW(scene::BuildIngredientLooks(looks.scene(), looks.holder(), -1), std::invalid_argument);
}

// ---- Brick ----

TEST(BrickLookTest, IsOneCentredBoxOfTheBrickPitchDrawnWithABrickMaterial) {
  LooksScene looks;
  GameObject& brick = scene::BuildBrickLook(looks.scene(), looks.holder());
  const std::vector<MeshRenderer*> renderers = Renderers(brick);
  ASSERT_EQ(renderers.size(), 1u);
  EXPECT_EQ(renderers[0]->mesh, engine::PrimitiveMesh::Box);
  // Compares addresses, so the renderer must sit on the returned object itself and not on a child
  // of it.
  EXPECT_EQ(&renderers[0]->gameObject(), &brick) << "the game swaps the material on the object it gets back";
  const Bounds bounds = BoundsOf(brick);
  EXPECT_TRUE(ApproxEqual(bounds.size(), {0.5f, 0.14f, 0.25f}, 1e-5f));
  EXPECT_TRUE(ApproxEqual(bounds.min + bounds.max, Vector3::zero(), 1e-5f)) << "centred on its object";
  const auto& bricks = looks.palette().obstacleBricks();
  // Looks the material up by pointer, so whichever obstacle brick material the builder picks will
  // do, but a copy of one will not.
  EXPECT_NE(std::find(bricks.begin(), bricks.end(), renderers[0]->sharedMaterial()), bricks.end());
}

// ---- Road ----

class RoadElementLookTest : public testing::TestWithParam<int> {};

TEST_P(RoadElementLookTest, SpansExactlySixUnitsWithItsTopAtHalfAUnit) {
  LooksScene looks;
  GameObject& element = scene::BuildRoadElementLook(looks.scene(), looks.holder(), GetParam());
  const Bounds bounds = BoundsOf(element);
  EXPECT_NEAR(bounds.min.z, 0, 1e-4f);
  EXPECT_NEAR(bounds.max.z, 6, 1e-4f);
  // The road surface is measured by itself, because the element's whole box also takes in kerbs
  // and markings. Kerbs rise about 0.12 above the road, to roughly 0.62 here, which is why the
  // whole box is allowed up to 0.65.
  const Bounds road = BoundsOf(*Child(element, "road").GetComponent<MeshRenderer>());
  EXPECT_NEAR(road.max.y, 0.5f, 1e-5f) << "placed at y = -0.5, the top is the world's y = 0";
  EXPECT_NEAR(road.size().x, 4.5f, 1e-5f);
  EXPECT_LE(bounds.max.y, 0.65f) << "kerbs and markings stay low";
  EXPECT_NEAR(bounds.max.x, scene::kRoadOuterHalfWidth, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, RoadElementLookTest,
                         testing::Range(0, scene::kRoadElementVariantCount));

TEST(RoadLooksTest, VariantsDifferAndTheStartRoadRunsIntoTheFirstElement) {
  LooksScene looks;
  std::set<Signature> variants;
  for (int variant = 0; variant < scene::kRoadElementVariantCount; ++variant) {
    // Variants drawn with the same shapes and colours would collapse into one entry and leave the
    // set short of the variant count.
    variants.insert(SignatureOf(scene::BuildRoadElementLook(looks.scene(), looks.holder(), variant)));
  }
  EXPECT_EQ(variants.size(), static_cast<std::size_t>(scene::kRoadElementVariantCount));
  EXPECT_THROW(scene::BuildRoadElementLook(looks.scene(), looks.holder(), 3), std::invalid_argument);

  GameObject& start = scene::BuildStartRoadLook(looks.scene(), looks.holder());
  const Bounds bounds = BoundsOf(start);
  EXPECT_NEAR(bounds.max.z, 26, 1e-4f) << "the first element starts at z = 26";
  EXPECT_LE(bounds.min.z, -10) << "the road reaches behind the runner's start";
  EXPECT_NEAR(BoundsOf(*Child(start, "road").GetComponent<MeshRenderer>()).max.y, 0, 1e-5f);
  // The kerbs keep alternating across the join.
  const auto kerbAt = [](const GameObject& root, float z) -> Color {
    // Takes the first left kerb part whose stretch along z contains the given point, ends
    // excluded, so callers must ask a little away from a joint. Finding none throws, which fails
    // the test rather than comparing a made-up colour.
    for (const MeshRenderer* renderer : Renderers(root)) {
      const Bounds kerb = BoundsOf(*renderer);
      if (renderer->gameObject().name().starts_with("kerb left") && kerb.min.z < z && z < kerb.max.z) {
        return renderer->sharedMaterial()->color;
      }
    }
    throw std::runtime_error("no kerb there");
  };
  GameObject& element = scene::BuildRoadElementLook(looks.scene(), looks.holder(), 0);
  // The two points lie 0.1 on either side of the join: the start road ends at z = 26, and the
  // element, in its own space, begins at 0.
  EXPECT_NE(kerbAt(start, 25.9f), kerbAt(element, 0.1f));
}

struct RoadLookCase {
  const char* name;
  std::function<GameObject&(engine::Scene&, GameObject&)> build;
  // In the look's own space: the world's y = 0, and the road's top.
  float level;
  // An element is placed half a unit down, so in its own space the world's zero and the road's top
  // are the same height and both fields hold kRoadElementTop. The arena's road has a top of its
  // own, which is why the two are kept apart.
  float top;
};

// Beside the road a kerb shows its outer face down to the lowest ground there, the meadow's where
// no scenery shows; from the road only its top and what stands above the road.
TEST(RoadLooksTest, KerbsFaceOutwardsDownToTheLowestGroundAndReachUnderTheRoadsEdge) {
  const RoadLookCase cases[] = {
      {"element", [](engine::Scene& s, GameObject& p) -> GameObject& { return scene::BuildRoadElementLook(s, p, 0); },
       scene::kRoadElementTop, scene::kRoadElementTop},
      {"start road", scene::BuildStartRoadLook, 0, 0},
      {"arena road", scene::BuildBossArenaLook, 0, scene::kArenaRoadTop},
  };
  for (const RoadLookCase& c : cases) {
    SCOPED_TRACE(c.name);
    LooksScene looks;
    const GameObject& road = c.build(looks.scene(), looks.holder());
    int skirts = 0;
    for (const MeshRenderer* skirt : Renderers(road)) {
      const std::string& name = skirt->gameObject().name();
      if (!name.ends_with(" skirt")) continue;
      ++skirts;
      SCOPED_TRACE(name);
      // A skirt is named after its block plus " skirt", and cutting those 6 characters gives the
      // block's name. The naming is part of what the test relies on: a skirt without a block of
      // that name, as a direct child of the road, makes Child throw.
      const MeshRenderer& block = *Child(road, name.substr(0, name.size() - 6)).GetComponent<MeshRenderer>();
      const Bounds face = BoundsOf(*skirt);
      const Bounds kerb = BoundsOf(block);
      // The skirt shows its face along its local -z, so that direction turned into the world is
      // its normal.
      const Vector3 normal = skirt->transform().TransformDirection(-Vector3::forward());
      // Multiplying by the skirt's own x lets one check serve both sides. At x = -2.5 a normal of
      // -1 gives 2.5, above the limit of 2.475; a skirt facing the road gives -2.5 and fails.
      EXPECT_GT(normal.x * face.max.x, 0.99f * std::abs(face.max.x)) << "faces away from the road";
      EXPECT_NEAR(face.max.x, face.max.x > 0 ? kerb.max.x : kerb.min.x, 1e-4f) << "off the block's outer face";
      EXPECT_LE(face.min.y, c.level + scene::kBackdropGroundTop + 1e-4f) << "a gap above the meadow";
      EXPECT_GT(face.max.y, kerb.min.y) << "a seam under the block";
      EXPECT_LT(kerb.min.y, c.top - 0.05f) << "a seam along the road's edge";
      EXPECT_NEAR(kerb.max.y, c.top + 0.12f, 0.01f);
      EXPECT_NEAR(face.min.z, kerb.min.z, 1e-4f);
      EXPECT_NEAR(face.max.z, kerb.max.z, 1e-4f);
      EXPECT_EQ(skirt->sharedMaterial(), block.sharedMaterial());
    }
    // Guards against an empty pass: if the skirts were renamed or left out, the loop would skip
    // every part and check nothing.
    EXPECT_GE(skirts, 8);
  }
}

// ---- Finish ----

TEST(FinishLooksTest, PlainFinishLaysAStripAcrossTheRoadBetweenPostsBeyondTheKerbs) {
  LooksScene looks;
  GameObject& finish = scene::BuildFinishLook(looks.scene(), looks.holder());
  const Bounds strip = BoundsOf(*Child(finish, "checker").GetComponent<MeshRenderer>());
  EXPECT_NEAR(strip.size().x, 4.5f, 1e-5f);
  EXPECT_NEAR(strip.min.x + strip.max.x, 0, 1e-5f);
  for (const char* post : {"post left", "post right"}) {
    const Bounds bounds = BoundsOf(Child(Child(finish, post), "pole"));
    // A pole stands wholly on one side, so the smaller of the two distances is its edge nearest
    // the road. This works for left and right without telling them apart.
    EXPECT_GT(std::min(std::abs(bounds.min.x), std::abs(bounds.max.x)), scene::kRoadOuterHalfWidth) << post;
    EXPECT_GT(bounds.max.y, 2.5f) << "the arch is high above the runner";
  }
}

TEST(FinishLooksTest, TargetRingsAreConcentricDiscsFacingTheRunnerInnerOnesInFront) {
  LooksScene looks;
  GameObject& target = scene::BuildTargetFinishLook(looks.scene(), looks.holder());
  std::set<std::tuple<float, float, float>> colours;
  // Starts at the largest float so the outermost ring passes. Each later ring must then have a
  // smaller front z than the one before, since the runner comes from the low z side.
  float previousFront = std::numeric_limits<float>::max();
  for (int i = 0; i < scene::kTargetRingCount; ++i) {
    GameObject& ring = Child(target, "ring " + std::to_string(i));
    SCOPED_TRACE(ring.name());
    // The ring object must stay unscaled, with the size put on the disc below it.
    EXPECT_EQ(ring.transform().lossyScale(), Vector3::one())
        << "a collider put on the ring keeps its own size";
    const std::vector<MeshRenderer*> disc = Renderers(ring);
    ASSERT_EQ(disc.size(), 1u);
    const Bounds bounds = BoundsOf(*disc[0]);
    EXPECT_NEAR(bounds.size().x, 2 * scene::TargetRingRadius(i), 1e-4f);
    EXPECT_NEAR(bounds.size().y, 2 * scene::TargetRingRadius(i), 1e-4f);
    EXPECT_LT(bounds.size().z, 0.1f) << "a disc facing along z";
    EXPECT_NEAR((bounds.min.x + bounds.max.x) / 2, 0, 1e-4f);
    EXPECT_NEAR((bounds.min.y + bounds.max.y) / 2, scene::kTargetCentreHeight, 1e-4f);
    EXPECT_LT(bounds.min.z, previousFront) << "nearer the runner than the ring outside it";
    previousFront = bounds.min.z;
    const Color c = disc[0]->sharedMaterial()->color;
    colours.insert({c.r, c.g, c.b});
  }
  EXPECT_EQ(colours.size(), static_cast<std::size_t>(scene::kTargetRingCount));
  EXPECT_THROW(scene::TargetRingRadius(scene::kTargetRingCount), std::out_of_range);
}

// ---- Boss ----

// A boss copied into play from its template, as the level generator does.
class BossLookTest : public testing::Test {
 protected:
  BossLookTest()
      : look_(scene::BuildBossLook(looks_.scene(), looks_.holder())),
        copy_(looks_.scene().Instantiate(look_)),
        animator_(*copy_.GetComponent<engine::Animator>()) {}

  // The order of these four matters: the look is built in looks_, the copy is made from the look
  // and the animator is fetched from the copy. The animation and confetti tests use the copy,
  // while the material and pose tests work on the template directly.
  LooksScene looks_;
  GameObject& look_;
  GameObject& copy_;
  engine::Animator& animator_;
};

TEST_F(BossLookTest, AttacksForASecondOnItsTriggerThenIdlesAndStaysDownOnceDead) {
  looks_.fixture().Frames(1);
  EXPECT_EQ(animator_.currentState(), scene::kBossIdle);

  animator_.SetTrigger(std::string(scene::kBossAttackTrigger));
  looks_.fixture().Frames(1);
  EXPECT_EQ(animator_.currentState(), scene::kBossAttack);
  // The two waits bracket the end of the attack. After 0.9 seconds it must still be running, and
  // 0.15 more takes it past one second, where it must be over without another trigger.
  looks_.fixture().RunFor(0.9);
  EXPECT_EQ(animator_.currentState(), scene::kBossAttack);
  looks_.fixture().RunFor(0.15);
  EXPECT_EQ(animator_.currentState(), scene::kBossIdle);

  animator_.SetTrigger(std::string(scene::kBossDeathTrigger));
  looks_.fixture().Frames(1);
  EXPECT_EQ(animator_.currentState(), scene::kBossDeath);
  // The attack trigger is set while the boss is already dead. Three seconds is well over the
  // length of an attack, so both starting one and returning to idle afterwards would show.
  animator_.SetTrigger(std::string(scene::kBossAttackTrigger));
  looks_.fixture().RunFor(3);
  EXPECT_EQ(animator_.currentState(), scene::kBossDeath) << "a beaten boss neither attacks nor gets up";
}

TEST_F(BossLookTest, FourConfettiBurstsWaitToBePlayedEachWithItsOwnPop) {
  const auto bursts = copy_.GetComponentsInChildren<engine::ParticleSystem>(true);
  ASSERT_EQ(bursts.size(), static_cast<std::size_t>(scene::kBossConfettiCount));
  // Distinct clips are counted by address and by name, so neither one clip used twice nor two
  // clips under one name gets through.
  std::set<const engine::AudioClip*> clips;
  std::set<std::string> names;
  for (const engine::ParticleSystem* burst : bursts) {
    SCOPED_TRACE(burst->gameObject().name());
    EXPECT_EQ(burst->kind, engine::ParticleKind::Confetti);
    EXPECT_FALSE(burst->isPlaying()) << "the boss sets them off at its death";
    const auto* pop = burst->GetComponent<engine::AudioSource>();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->clip, nullptr);
    EXPECT_GT(pop->clip->lengthSeconds, 0);
    clips.insert(pop->clip);
    names.insert(pop->clip->name);
  }
  EXPECT_EQ(clips.size(), bursts.size());
  EXPECT_EQ(names.size(), bursts.size());
  EXPECT_TRUE(names.count("confetti-pop-1"));
}

TEST_F(BossLookTest, BodyPartsShareTheBodyRenderersOwnMaterial) {
  const GameObject& figure = Child(look_, "figure");
  auto& body = *Child(figure, "body").GetComponent<MeshRenderer>();
  // Read before material() is called below. Had that call made a new instance, reading afterwards
  // would yield the new one and hide the change.
  const auto skin = body.sharedMaterial();
  EXPECT_NE(skin, looks_.palette().Get(scene::Paint::BossBody))
      << "recolouring one boss leaves the palette alone";
  // The rest of the figure shares this material, so material() has to return it as it is. If it
  // made a copy at this point, recolouring through the body's renderer would change the body and
  // leave head, arms and legs in the old colour.
  EXPECT_EQ(&body.material(), skin.get()) << "the instance is the body renderer's own";
  int sharing = 0;
  for (const MeshRenderer* renderer : Renderers(figure)) sharing += renderer->sharedMaterial() == skin;
  // Body, head, two ears, two arms, two legs.
  EXPECT_EQ(sharing, 8);
}

TEST(BossPoseTest, PosesFlowFromStateToStateWithoutJumps) {
  // Compares the five pose values one by one, each to within 0.001, so a jump in a single joint is
  // enough to fail.
  const auto same = [](const scene::BossPose& a, const scene::BossPose& b) {
    const float e = 1e-3f;
    return std::abs(a.leftArmRaise - b.leftArmRaise) < e && std::abs(a.rightArmRaise - b.rightArmRaise) < e &&
           std::abs(a.armSpread - b.armSpread) < e && std::abs(a.lean - b.lean) < e &&
           std::abs(a.bob - b.bob) < e;
  };
  using scene::PoseBoss;
  // Idle repeats with a period of 1, so a time just short of 1 must almost equal the start. Asking
  // for 1 itself would wrap to 0 and prove nothing.
  EXPECT_TRUE(same(PoseBoss(scene::kBossIdle, 0), PoseBoss(scene::kBossIdle, 0.999999f)))
      << "idle loops seamlessly";
  // Two whole loops apart, so the times must be reduced to the same 0.3.
  EXPECT_TRUE(same(PoseBoss(scene::kBossIdle, 0.3f), PoseBoss(scene::kBossIdle, 2.3f)));
  EXPECT_TRUE(same(PoseBoss(scene::kBossAttack, 0), PoseBoss(scene::kBossIdle, 0)));
  EXPECT_TRUE(same(PoseBoss(scene::kBossAttack, 1), PoseBoss(scene::kBossIdle, 0)))
      << "the attack settles into idle";
  EXPECT_TRUE(same(PoseBoss(scene::kBossDeath, 0), PoseBoss(scene::kBossIdle, 0)));
  EXPECT_TRUE(same(PoseBoss(scene::kBossDeath, 1), PoseBoss(scene::kBossDeath, 4))) << "dead, it stays down";
  EXPECT_TRUE(same(PoseBoss("", 0.5f), PoseBoss(scene::kBossIdle, 0)));
}

TEST_F(BossLookTest, AttackRaisesTheSpoonOverTheHeadAndDeathLaysTheBossDown) {
  GameObject& figure = Child(look_, "figure");
  const GameObject& head = Child(figure, "head");
  const GameObject& spoon = Child(Child(figure, "arm right pivot"), "spoon");
  // Measured before a pose is applied, as the reference for the checks below. The last one returns
  // to it, so the figure as built has to match the idle pose at time 0.
  const float headTop = BoundsOf(head).max.y;

  scene::ApplyBossPose(look_, scene::PoseBoss(scene::kBossAttack, 0.35f));
  EXPECT_GT(BoundsOf(spoon).max.y, headTop + 0.15f);

  scene::ApplyBossPose(look_, scene::PoseBoss(scene::kBossDeath, 1));
  EXPECT_LT(BoundsOf(head).max.y, headTop / 2) << "toppled over";
  EXPECT_GT(BoundsOf(head).min.z, 0.3f) << "backwards, away from the runner";

  // Goes straight from lying dead to idle. The head gets back to its first height only if
  // ApplyBossPose sets the joints outright instead of adding to the pose before it.
  scene::ApplyBossPose(look_, scene::PoseBoss(scene::kBossIdle, 0));
  EXPECT_NEAR(BoundsOf(head).max.y, headTop, 1e-4f);
}

TEST(IngredientLooksTest, EveryLookSplashesItsOwnJuiceAndModelNamesTellTheLook) {
  LooksScene looks;
  std::set<std::tuple<float, float, float>> juices;
  for (int look = 0; look < scene::kIngredientLookCount; ++look) {
    const engine::Color juice = looks.palette().Get(scene::JuiceOf(look).juice)->color;
    const engine::Color flesh = looks.palette().Get(scene::JuiceOf(look).flesh)->color;
    juices.insert({flesh.r, flesh.g, flesh.b});
    EXPECT_FALSE(juice == flesh) << "look " << look << " splashes one colour only";
  }
  // Despite the set's name it holds the flesh colours. At least 12 different ones among the
  // fifteen looks leaves room for a few ingredients that are alike inside.
  EXPECT_GE(juices.size(), 12u) << "cut faces look alike";
  EXPECT_THROW(scene::JuiceOf(scene::kIngredientLookCount), std::out_of_range);
  EXPECT_THROW(scene::JuiceOf(-1), std::out_of_range);
  // The number must follow "look " directly, fill the rest of the name and lie between 0 and 14.
  // One past the end, a minus sign, a trailing letter and a missing number all give -1.
  const std::pair<const char*, int> names[] = {{"look 0", 0},   {"look 14", 14}, {"look 15", -1},
                                               {"look -1", -1}, {"look 3x", -1}, {"look ", -1},
                                               {"tomato", -1},  {"", -1}};
  for (const auto& [name, look] : names) EXPECT_EQ(scene::LookIndexOf(name), look) << name;
}

// ---- Environments ----

// The backdrop shows alone on the level without scenery, and under every scenery's ground.
TEST(EnvironmentLooksTest, TheBackdropLiesUnderTheWholeLevelBelowEveryGroundAndOffTheRoad) {
  LooksScene looks;
  // Three sceneries but two different widths, given widest first. The builder has to merge the
  // equal ones and sort the rest, which gives one ring at 35 and one at 45.
  const float sceneryHalfWidths[] = {45, 35, 35};
  const scene::BackdropLook backdrop =
      scene::BuildBackdropLook(looks.scene(), looks.holder(), sceneryHalfWidths);
  ASSERT_EQ(backdrop.rings.size(), 2u);
  EXPECT_EQ(backdrop.rings[0].halfWidth, 35);
  EXPECT_EQ(backdrop.rings[1].halfWidth, 45);
  ASSERT_NE(backdrop.groundUnderRoad, nullptr);
  EXPECT_EQ(backdrop.groundUnderRoad->transform().parent(), &backdrop.rings[0].ring->transform())
      << "goes off with the innermost ring";
  EXPECT_NE(scene::BuildBackdropLook(looks.scene(), looks.holder(), {}).groundUnderRoad, nullptr)
      << "without sceneries the meadow is still laid under the road";
  // Only a level without a scenery sees the innermost ring, and so its lawn near the road.
  const auto inInnermostRing = [&backdrop](const MeshRenderer& renderer) {
    // Climbs through all ancestors, because a part may sit several objects below its ring.
    for (const engine::Transform* up = renderer.transform().parent(); up; up = up->parent()) {
      if (up == &backdrop.rings[0].ring->transform()) return true;
    }
    return false;
  };
  // The loop sorts the parts into three groups, each with its own rule: meadow tiles, which alone
  // make up the ground's extent; parts of the innermost ring, which may come close to the road;
  // and everything else, which must keep 20 units further away and cast no shadow.
  Bounds ground;
  int lawn = 0;
  for (const MeshRenderer* renderer : Renderers(*backdrop.root)) {
    const Bounds part = BoundsOf(*renderer);
    if (renderer->gameObject().name().starts_with("meadow")) {
      EXPECT_NEAR(part.max.y, scene::kBackdropGroundTop, 1e-4f);
      ground.Add(part);
      continue;
    }
    if (inInnermostRing(*renderer)) {
      // The whole box must lie beyond one edge of the road. Testing its centre would let a wide
      // bush hang over the kerb.
      EXPECT_TRUE(part.max.x < -scene::kRoadOuterHalfWidth || part.min.x > scene::kRoadOuterHalfWidth)
          << renderer->gameObject().name() << " stands on the road";
      EXPECT_GE(part.min.y, scene::kBackdropGroundTop - 0.2f) << renderer->gameObject().name() << " sunk in";
      ++lawn;
      continue;
    }
    EXPECT_TRUE(part.max.x < -scene::kRoadOuterHalfWidth - 20 || part.min.x > scene::kRoadOuterHalfWidth + 20)
        << renderer->gameObject().name() << " stands near the road";
    EXPECT_FALSE(renderer->castShadow);
  }
  EXPECT_LT(ground.max.y, scene::kGroundTop - 0.2f) << "above the sea or a scenery's ground";
  EXPECT_LT(ground.min.z, scene::kSceneryStartZ - 30) << "the start stands on it";
  EXPECT_GT(ground.max.z, scene::kSceneryEndZ + 100) << "the longest level's boss stands on it";
  EXPECT_GT(ground.size().x, 2 * 60.0f) << "the fog hides its edges";
  EXPECT_GT(lawn, 100) << "stripes, bushes and flowers";
}

TEST(EnvironmentLooksTest, EachSceneryLinesBothSidesOfTheWholeRoadWithoutTouchingIt) {
  LooksScene looks;
  std::set<Signature> sceneries;
  for (int kind = 0; kind < scene::kEnvironmentCount; ++kind) {
    GameObject& scenery =
        *scene::BuildEnvironmentLook(looks.scene(), looks.holder(), static_cast<scene::Environment>(kind)).root;
    SCOPED_TRACE(scenery.name());
    EXPECT_FALSE(scenery.activeSelf());
    const std::vector<MeshRenderer*> renderers = Renderers(scenery);
    EXPECT_LE(renderers.size(), 400u) << "cheap to draw";
    // Starts far below a real position, so a side without props stays at -1000 and fails the check
    // for 400.
    float leftReach = -1000, rightReach = -1000;
    for (const MeshRenderer* renderer : renderers) {
      const Bounds part = BoundsOf(*renderer);
      // True when the part's box overlaps the road's width at all, even if its centre lies well to
      // one side. Ground may do so as long as it stays below the road's surface.
      const bool overRoad =
          part.min.x < scene::kRoadOuterHalfWidth && part.max.x > -scene::kRoadOuterHalfWidth;
      if (overRoad) {
        EXPECT_LT(part.max.y, -0.01f) << renderer->gameObject().name() << " stands on the road";
      }
      // Counts parts that rise above the ground's top, so the ground itself, which also runs the
      // whole length, cannot stand in for missing props. The figure is the furthest z reached and
      // says nothing about gaps on the way.
      if (part.max.x < -scene::kRoadOuterHalfWidth && part.max.y > scene::kGroundTop)
        leftReach = std::max(leftReach, part.max.z);
      if (part.min.x > scene::kRoadOuterHalfWidth && part.max.y > scene::kGroundTop)
        rightReach = std::max(rightReach, part.max.z);
    }
    EXPECT_GT(leftReach, 400) << "props on the left all the way along";
    EXPECT_GT(rightReach, 400) << "props on the right all the way along";
    sceneries.insert(SignatureOf(scenery));
  }
  EXPECT_EQ(sceneries.size(), static_cast<std::size_t>(scene::kEnvironmentCount));
  EXPECT_THROW(scene::BuildEnvironmentLook(looks.scene(), looks.holder(), static_cast<scene::Environment>(3)),
               std::invalid_argument);
}

// Props beside the road and the arena's posts stand on their ground with a shadow under them.
TEST(EnvironmentLooksTest, PropsAndTheArenasPostsCastShadowsOnTheirGroundOffTheRoad) {
  LooksScene looks;
  struct Case {
    const char* what;
    GameObject* look;
    std::size_t fewest;
    bool besideTheRoad;
  };
  const Case cases[] = {
      {"kitchen",
       scene::BuildEnvironmentLook(looks.scene(), looks.holder(), scene::Environment::Kitchen).root, 40,
       true},
      {"farm", scene::BuildEnvironmentLook(looks.scene(), looks.holder(), scene::Environment::Farm).root, 30,
       true},
      {"boss arena", &scene::BuildBossArenaLook(looks.scene(), looks.holder()), 7, false},
  };
  for (const Case& c : cases) {
    std::size_t grounded = 0;
    for (const MeshRenderer* renderer : Renderers(*c.look)) {
      // A radius of 0 means the part casts no round shadow on the ground. Such parts are skipped
      // here, and the count at the end makes sure that enough of the others remain.
      if (renderer->groundShadowRadius <= 0) continue;
      ++grounded;
      const engine::Vector3 at = renderer->transform().position();
      if (c.besideTheRoad) {
        EXPECT_GT(std::abs(at.x), scene::kRoadOuterHalfWidth) << c.what;
      }
      // The parent's origin stands for the ground the prop is placed on, so the part carrying the
      // shadow must have its centre above it.
      EXPECT_GT(at.y, renderer->transform().parent()->position().y) << c.what << " stands above its ground";
    }
    EXPECT_GE(grounded, c.fewest) << c.what;
  }
}

// ---- Ground ----

struct Span {
  float from;
  float to;
};

// Bounds found through a part's scale are this far off where two parts meet.
constexpr float kRounding = 1e-4f;

// Where the spans first leave [from, to] uncovered, if they do.
std::optional<float> FirstGap(std::vector<Span> spans, float from, float to) {
  // Sorted by start, the spans can be walked once while tracking how far the cover reaches. Over
  // -5 to 9, the spans -5..1, 0..4 and 6..9 reach 1, then 4, and then 6 lies beyond it, so 4 is
  // returned. The list is taken by value because sorting changes it.
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  float reached = from;
  for (const Span& span : spans) {
    if (span.from > reached + kRounding) return reached;
    // Taking the maximum keeps a short span that lies inside an earlier one from pulling the reach
    // back.
    reached = std::max(reached, span.to);
    if (reached >= to) return std::nullopt;
  }
  // Reached when the spans run out before the end. With no spans at all this is the start itself,
  // so an empty list counts as a gap.
  return reached;
}

// Edges count as inside, so a point on the line between two tiles belongs to both and is not taken
// for a hole. A positive margin shrinks the rectangle on all four sides.
bool Inside(const scene::GroundRect& rect, float x, float z, float margin = 0) {
  return x >= rect.minX + margin && x <= rect.maxX - margin && z >= rect.minZ + margin &&
         z <= rect.maxZ - margin;
}

struct TilesCase {
  const char* name;
  std::vector<scene::GroundRect> covers;
  std::size_t tiles;
};

TEST(GroundTilesTest, TilesLeaveOutWhatTheCoversHideAndNothingElse) {
  const scene::GroundRect area{-10, 10, 0, 100};
  // The count is the fewest rectangles each layout needs. Where the road from -2 to 2 ends at z =
  // 50 and a strip from 1 to 6 runs the whole length, that is one left of the road, one beyond its
  // end and one right of the strip; splitting the last at z = 50 would make 4.
  const TilesCase cases[] = {
      {"bare", {}, 1},
      {"a road in from before the start", {{-2, 2, -5, 50}}, 3},
      {"a strip the whole length", {{3, 5, 0, 100}}, 2},
      {"an island", {{-1, 1, 40, 60}}, 4},
      {"a road and a strip crossing it", {{-2, 2, -5, 50}, {1, 6, 0, 100}}, 3},
      {"a cover beyond the area", {{20, 30, 0, 100}}, 1},
  };
  for (const TilesCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<scene::GroundRect> tiles = scene::GroundTiles(area, c.covers);
    EXPECT_EQ(tiles.size(), c.tiles);
    for (const scene::GroundRect& tile : tiles) {
      // Two opposite corners are enough, since both rectangles lie along the axes.
      EXPECT_TRUE(Inside(area, tile.minX, tile.minZ) && Inside(area, tile.maxX, tile.maxZ))
          << "leaves the area";
    }
    for (float x = area.minX; x <= area.maxX; x += 0.05f) {
      for (float z = area.minZ; z <= area.maxZ; z += 0.25f) {
        const auto inTile = [&](float margin) {
          return std::any_of(tiles.begin(), tiles.end(),
                             [&](const scene::GroundRect& tile) { return Inside(tile, x, z, margin); });
        };
        const auto covered = [&](float margin) {
          return std::any_of(c.covers.begin(), c.covers.end(),
                             [&](const scene::GroundRect& cover) { return Inside(cover, x, z, margin); });
        };
        ASSERT_TRUE(covered(0) || inTile(0)) << "a hole at " << x << ", " << z;
        // Tiles may run a little way under a cover's edge to close the seam, so ground counts as
        // hidden only deeper inside a cover than 2.5 times that tuck. The hole check above uses no
        // margin at all.
        ASSERT_FALSE(covered(2.5f * scene::kGroundTuck) && inTile(0))
            << "hidden ground at " << x << ", " << z;
      }
    }
  }
}

// The ground laid under the road lies between the road every level has and the scenery's end; a
// level starts it beyond its own arena, or takes it away when the arena lies beyond its end.
TEST(GroundTilesTest, GroundUnderTheRoadStartsWhereTheLevelSays) {
  // One start within the scenery and one just past its end, where no ground is left to lay and the
  // tile must be switched off.
  const std::pair<float, bool> starts[] = {{300, true}, {scene::kSceneryEndZ + 1, false}};
  for (const auto& [start, shown] : starts) {
    SCOPED_TRACE(start);
    LooksScene looks;
    GameObject& tile = scene::AddGroundUnderRoad(
        scene::Parts(looks.holder()), {"grass", scene::SceneryGround(35), scene::kGroundTop, 0.4f},
        scene::Paint::Grass);
    const Bounds laid = BoundsOf(*tile.GetComponent<MeshRenderer>());
    EXPECT_NEAR(laid.min.z, scene::kRoadFootprint.maxZ, 1e-4f);
    EXPECT_NEAR(laid.max.z, scene::kSceneryEndZ, 1e-4f);
    EXPECT_NEAR(laid.max.x, scene::kRoadOuterHalfWidth, 1e-4f);
    // Moves the near edge alone: the checks below expect the far edge, the top and the width as
    // they were laid. The first measurement therefore has to be taken before this call.
    scene::StartGroundAt(tile, start);
    EXPECT_EQ(tile.activeSelf(), shown);
    if (!shown) continue;
    const Bounds started = BoundsOf(*tile.GetComponent<MeshRenderer>());
    EXPECT_NEAR(started.min.z, start, 1e-4f);
    EXPECT_NEAR(started.max.z, scene::kSceneryEndZ, 1e-4f);
    EXPECT_NEAR(started.max.y, scene::kGroundTop, 1e-4f);
    EXPECT_NEAR(started.size().x, laid.size().x, 1e-4f);
  }
}

// What lies flat on the ground or is the ground, seen from above: rectangles and discs.
struct GroundPiece {
  Bounds bounds;
  bool disc;
  // The road's top, one-sided.
  bool plane;
};

// Unlike Renderers, this leaves inactive objects out, because a hidden scenery's ground must not
// fill a hole in the level as it is shown. The 0.2 limit drops whatever stands up from the ground
// but keeps low pieces, such as a top 0.12 above the road.
std::vector<GroundPiece> GroundPieces(const engine::Scene& scene) {
  std::vector<GroundPiece> pieces;
  for (const GameObject* root : scene.RootObjects()) {
    for (const MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>()) {
      const bool disc = renderer->mesh == engine::PrimitiveMesh::Cylinder;
      const bool plane = renderer->mesh == engine::PrimitiveMesh::Plane;
      const Bounds bounds = BoundsOf(*renderer);
      if ((disc || plane || renderer->mesh == engine::PrimitiveMesh::Box) && bounds.max.y < 0.2f) {
        pieces.push_back({bounds, disc, plane});
      }
    }
  }
  return pieces;
}

std::vector<Span> Across(const std::vector<GroundPiece>& pieces, float z) {
  std::vector<Span> spans;
  for (const GroundPiece& piece : pieces) {
    const Bounds& b = piece.bounds;
    // Widened by the rounding allowance, so a slice exactly on the joint between two tiles finds
    // at least one of them.
    if (z < b.min.z - kRounding || z > b.max.z + kRounding) continue;
    const float middle = (b.min.x + b.max.x) / 2;
    const float radius = b.size().x / 2;
    const float along = z - (b.min.z + b.max.z) / 2;
    // A disc covers less the further the slice is from its middle: with a radius of 5 and a slice
    // 3 away, half the chord is 4. The maximum with 0 matters at the rim, where the allowance
    // above can put the slice just outside and the root would otherwise be of a negative number.
    const float half = piece.disc ? std::sqrt(std::max(0.0f, radius * radius - along * along)) : radius;
    spans.push_back({middle - half, middle + half});
  }
  return spans;
}

// Where one flat piece lies over another by more than a tile's tuck under its neighbour's edge.
std::optional<std::string> Stacked(const Bounds& a, const Bounds& b) {
  constexpr float kMeeting = 2.5f * scene::kGroundTuck;
  // The width two boxes share along x; it is negative when they lie apart. Boxes from -10 to 2 and
  // from 1 to 6 share 2 - 1 = 1.
  const float acrossX = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float acrossZ = std::min(a.max.z, b.max.z) - std::max(a.min.z, b.min.z);
  // Pieces with tops at the same height are not stacked, and an overlap that is narrow in either
  // direction is just a seam. What remains is reported by the low corner of the overlap, so the
  // place can be found.
  if (std::abs(a.max.y - b.max.y) <= 1e-4f || acrossX <= kMeeting || acrossZ <= kMeeting) return std::nullopt;
  return "at x = " + std::to_string(std::max(a.min.x, b.min.x)) +
         ", z = " + std::to_string(std::max(a.min.z, b.min.z));
}

// Of two wide layers of ground, the lower one's fragments are all paid for and never seen.
std::optional<std::string> StackedGround(const std::vector<GroundPiece>& pieces) {
  constexpr float kWide = 100;
  std::vector<Bounds> layers;
  for (const GroundPiece& piece : pieces) {
    // Wide means an area of more than 100 square units. Discs are left out because their box
    // claims corners that they do not cover.
    if (!piece.disc && piece.bounds.size().x * piece.bounds.size().z > kWide) layers.push_back(piece.bounds);
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    for (std::size_t j = i + 1; j < layers.size(); ++j) {
      if (auto stacked = Stacked(layers[i], layers[j])) return stacked;
    }
  }
  return std::nullopt;
}

// Nor may any ground lie under the road's top, whatever the level's length.
std::optional<std::string> GroundUnderRoad(const std::vector<GroundPiece>& pieces) {
  for (const GroundPiece& road : pieces) {
    if (!road.plane) continue;
    for (const GroundPiece& ground : pieces) {
      // Of the other pieces only those no higher than the ground's top plus 0.05 are tested, so
      // low things that belong to the road itself are not taken for ground.
      if (ground.disc || ground.bounds.max.y > scene::kGroundTop + 0.05f) continue;
      if (auto stacked = Stacked(road.bounds, ground.bounds)) return stacked;
    }
  }
  return std::nullopt;
}

// The ground is laid in tiles round the road and whatever lies on it: no hole may open anywhere
// near the road, whichever scenery a level shows (or none) and wherever its boss's arena and the
// road's end stand, and no wide layer may lie under another or under the road. Every layout once,
// the sceneries in turn.
TEST(LevelGroundTest, NoLayoutLeavesAHoleInTheGroundOrStacksItOrLaysItUnderTheRoad) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE("LEVEL " + std::to_string(level));
    engine::MemorySettingsStore store;
    // Written before the scene is loaded, because the level is laid out during loading. Each round
    // has its own store, so no level inherits saved values from the one before.
    store.SetInt(game::PrefsKeys::LEVEL, level);
    engine::Screen screen;
    engine::Services services;
    services.SetStore(store);
    services.SetScreen(screen);
    // Declared after the store and the screen it runs on, so it is destroyed before them. The
    // fixed seed gives the same layout on each run.
    engine::Application application{services, 3};
    application.AddScene(scene::BuildLevelScene);
    application.LoadSceneNow(0);
    const std::vector<GroundPiece> pieces = GroundPieces(application.scene());
    // Steps of 0.25 are exact in a float, so the 2721 slices from -70 to 610 do not drift. Each
    // one must be covered from -120 to 120 without a break.
    for (float z = -70; z <= 610; z += 0.25f) {
      const std::optional<float> gap = FirstGap(Across(pieces, z), -120, 120);
      // Ends the whole test at the first hole, since neighbouring slices would mostly report the
      // same one again. The two checks below merely note a failure and let the remaining levels
      // run.
      ASSERT_FALSE(gap) << "a hole at x = " << gap.value_or(0) << ", z = " << z;
    }
    const std::optional<std::string> stacked = StackedGround(pieces);
    EXPECT_FALSE(stacked) << "ground under ground " << stacked.value_or("");
    const std::optional<std::string> underRoad = GroundUnderRoad(pieces);
    EXPECT_FALSE(underRoad) << "ground under the road " << underRoad.value_or("");
  }
}

}  // namespace
