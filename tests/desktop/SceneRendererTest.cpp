// The 3D world drawn offscreen and read back: what shows where, and what is left out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/sdl/render/SceneLighting.h"
#include "app/sdl/render/SceneRenderer.h"
#include "desktop/GlTestContext.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/managers/Global.h"
#include "scene/LevelScene.h"
#include "scene/looks/BossLook.h"
#include "support/SceneRun.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The size of the fixture's target.
constexpr int kTargetWidth = 540;
constexpr int kTargetHeight = 960;

// A scene on a screen the size of the test's target.
class World : public testing_support::SceneRun {
 public:
  explicit World(engine::SceneBuilder build) : SceneRun(std::move(build), kTargetWidth, kTargetHeight, 3) {}
};

// A main camera at the origin looking along +z.
void AddCamera(engine::Scene& scene) {
  GameObject& camera = scene.CreateObject("camera");
  // The tag makes this the camera the scene is drawn from; a scene without a main camera shows
  // only the sky.
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
}

void AddBox(engine::Scene& scene, Vector3 at, Color colour) {
  GameObject& box = scene.CreateObject("box");
  box.transform().SetPosition(at);
  box.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box,
                                         std::make_shared<engine::Material>(colour));
}

struct Rgb8 {
  int r, g, b;
};

Rgb8 PixelAt(const app::FramePixels& frame, int x, int y) {
  const std::uint8_t* p = frame.At(x, y);
  return {p[0], p[1], p[2]};
}

// Adding a half before the cut to int rounds to the nearest byte: 0.5 * 255 = 127.5 becomes 128.
Rgb8 Sky() {
  constexpr app::Rgb sky = app::SceneLighting::kSky;
  return {static_cast<int>(sky.r * 255 + 0.5f), static_cast<int>(sky.g * 255 + 0.5f),
          static_cast<int>(sky.b * 255 + 0.5f)};
}

int Difference(Rgb8 a, Rgb8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

int DifferingPixels(const app::FramePixels& a, const app::FramePixels& b, int width, int height) {
  int differing = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The three channel differences are summed, so a pixel that is off by one step in each
      // channel (3 in all) still counts as the same.
      if (Difference(PixelAt(a, x, y), PixelAt(b, x, y)) > 3) ++differing;
    }
  }
  return differing;
}
bool IsSky(Rgb8 pixel) { return Difference(pixel, Sky()) <= 6; }
bool IsReddish(Rgb8 pixel) { return pixel.r > 120 && pixel.g < 60 && pixel.b < 60; }
bool IsBluish(Rgb8 pixel) { return pixel.b > 120 && pixel.r < 60 && pixel.g < 60; }

class SceneRendererTest : public testing_support::GlTestContext {
 protected:
  // World builds its screen from the constants above, while the renderer draws at the fixture's
  // size. Were they to differ, points worked out by the camera would no longer match pixels of the
  // frame.
  static_assert(kWidth == kTargetWidth && kHeight == kTargetHeight);

  void SetUp() override {
    GlTestContext::SetUp();
    renderer_ = std::make_unique<app::SceneRenderer>();
  }
  void TearDown() override {
    // The renderer must go while the context is still there, because its GL objects are freed
    // through it. Left to the member's destructor, that would happen only after the base class has
    // torn the context down.
    renderer_.reset();
    GlTestContext::TearDown();
  }

  app::FramePixels Draw(engine::Scene& scene) { return Draw(scene, *renderer_); }
  // Draws with the given renderer into the fixture's one target and reads it back at once. A later
  // draw overwrites the target, so a frame to be compared must be read before the next one is
  // drawn.
  app::FramePixels Draw(engine::Scene& scene, app::SceneRenderer& renderer) {
    renderer.Draw(scene, kWidth, kHeight);
    return Read();
  }
  Rgb8 Centre(const app::FramePixels& frame) const { return PixelAt(frame, kWidth / 2, kHeight / 2); }
  // 1 where nothing was drawn: fogged-out geometry looks like sky, but it still leaves its depth.
  float DepthAtCentre() const {
    float depth = 0;
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
  }
  std::vector<Rgb8> Corners(const app::FramePixels& frame) const {
    // Two pixels in from each edge. Sky in these four places shows that a shape ends inside the
    // view and does not fill it.
    return {PixelAt(frame, 2, 2), PixelAt(frame, kWidth - 3, 2), PixelAt(frame, 2, kHeight - 3),
            PixelAt(frame, kWidth - 3, kHeight - 3)};
  }

  // Made once the fixture's context is current.
  std::unique_ptr<app::SceneRenderer> renderer_;
};

TEST_F(SceneRendererTest, TheLevelAtLaunchShowsTheGroundBelowTheSkyInManyColours) {
  World level(scene::BuildLevelScene);
  level.RunFor(0.2);
  const app::FramePixels frame = Draw(level.scene());

  int ground = 0;
  int sampled = 0;
  std::set<int> colours;
  // Looks at the lower third of the rows and the middle half of the columns: rows 640 to 959 and
  // columns 135 to 404 in steps of 4, so 80 * 68 = 5440 samples, of which more than 4896 must
  // differ clearly from the sky.
  for (int y = kHeight * 2 / 3; y < kHeight; y += 4) {
    for (int x = kWidth / 4; x < kWidth * 3 / 4; x += 4) {
      const Rgb8 pixel = PixelAt(frame, x, y);
      ++sampled;
      if (Difference(pixel, Sky()) > 60) ++ground;
    }
  }
  for (int y = 0; y < kHeight; y += 8) {
    for (int x = 0; x < kWidth; x += 8) {
      const Rgb8 pixel = PixelAt(frame, x, y);
      // The three bytes are packed into one int so that the set counts distinct colours.
      colours.insert((pixel.r << 16) | (pixel.g << 8) | pixel.b);
    }
  }
  EXPECT_GT(ground, sampled * 9 / 10) << "the lower middle of the view is not covered by the level";
  EXPECT_GT(colours.size(), 100u) << "the frame is nearly one colour";
}

// Each program and state a frame can use is drawn once, with nothing to show: the frame, its depth
// and the state left for what is drawn over it stay as they were.
TEST_F(SceneRendererTest, AWarmUpMakesItsDrawCallsAndLeavesTheFrameAsItWas) {
  World level(scene::BuildLevelScene);
  level.RunFor(0.2);
  // The second frame draws the walls at rest from the buffers they are kept in.
  Draw(level.scene());
  const app::FramePixels before = Draw(level.scene());
  ASSERT_GT(renderer_->keptGroups(), 0u);
  const float depthBefore = DepthAtCentre();

  GLuint primitives = 0;
  // OpenGL allows one running query per target, and these two have different targets, so one can
  // be nested in the other and a single warm-up gives both counts. Primitives prove that the draw
  // calls were made, samples that none of them reached the picture.
  const GLuint samples = Counted(GL_SAMPLES_PASSED, [&] {
    primitives = Counted(GL_PRIMITIVES_GENERATED, [&] { renderer_->WarmUp(level.scene(), kWidth, kHeight); });
  });

  // An opaque and a see-through box of 12 triangles, a paper, a shadow and a sprite.
  EXPECT_GE(primitives, 28u) << "the warm-up leaves draw calls out";
  EXPECT_LE(primitives, 40u) << "the warm-up draws the last frame's kept walls again";
  EXPECT_EQ(samples, 0u) << "the warm-up shows something";
  // This compares byte for byte, without the tolerance used between renderers, because the warm-up
  // may not touch a single pixel.
  EXPECT_TRUE(Read().rgba == before.rgba) << "the warm-up changed the frame";
  EXPECT_EQ(DepthAtCentre(), depthBefore);
  // What is drawn over the scene starts from this state, so blending and the depth test must both
  // be off after the warm-up.
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

// Software renderers in the browser get each instance written out; the picture must not change.
TEST_F(SceneRendererTest, WrittenOutInstancesDrawTheLevelAsOneInstancedCallPerMeshDoes) {
  World level(scene::BuildLevelScene);
  level.RunFor(0.2);
  // Both renderers are new, so each draws its first frame, before it can have kept any group from
  // an earlier one. The two ways of drawing instances are thus compared on the same parts. None of
  // the 540 * 960 = 518400 pixels may differ.
  app::SceneRenderer instanced(app::InstanceDrawing::Instanced);
  instanced.Draw(level.scene(), kWidth, kHeight);
  const app::FramePixels expected = Read();
  app::SceneRenderer writtenOut(app::InstanceDrawing::WrittenOut);
  writtenOut.Draw(level.scene(), kWidth, kHeight);
  const app::FramePixels drawn = Read();

  EXPECT_EQ(DifferingPixels(drawn, expected, kWidth, kHeight), 0) << "of " << kWidth * kHeight << " pixels";
}

struct BoxCase {
  const char* name;
  Vector3 at;
  bool seen;
};

class BoxPlacement : public SceneRendererTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxPlacement, ABoxShowsOnlyInFrontOfTheCameraAndOutOfTheFog) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    AddBox(scene, GetParam().at, Color::red());
  });
  const app::FramePixels frame = Draw(world.scene());
  if (GetParam().seen) {
    const Rgb8 centre = Centre(frame);
    EXPECT_TRUE(IsReddish(centre)) << centre.r << " " << centre.g << " " << centre.b;
    EXPECT_LT(DepthAtCentre(), 1);
  } else {
    EXPECT_TRUE(IsSky(Centre(frame)));
    // 1 is the depth left by clearing. Colour alone could not tell a box that was skipped from one
    // that was drawn and then fogged to the colour of the sky.
    EXPECT_EQ(DepthAtCentre(), 1) << "drawn though it cannot be seen";
  }
  for (const Rgb8& corner : Corners(frame)) EXPECT_TRUE(IsSky(corner));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxPlacement,
    ::testing::Values(BoxCase{"InFront", {0, 0, 5}, true},
                      BoxCase{"BeyondTheFog", {0, 0, app::SceneLighting::kFogEnd + 20}, false},
                      BoxCase{"BehindTheCamera", {0, 0, -5}, false}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

TEST_F(SceneRendererTest, ABoxInsideABiggerOneIsHidden) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    AddBox(scene, {0, 0, 6}, Color::blue());
    AddBox(scene, {0, 0, 6}, Color::red());
    // Both boxes have the same name, and the one found here must be the blue one, made first. It
    // shrinks to half its size about the same centre and so ends up wholly inside the red one,
    // which must then cover it.
    scene.Find("box")->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  });
  EXPECT_TRUE(IsReddish(Centre(Draw(world.scene()))));
}

// Renderers under one parent are culled as a group by a sphere kept from frame to frame: whatever
// changes after a frame has been drawn, the next shows each part where it now is.
struct GroupChange {
  const char* name;
  std::function<void(engine::Scene&)> change;
};

// A wall of red boxes under "wall", behind the camera; "holder" stands empty in front of it.
void AddWallBehind(engine::Scene& scene) {
  AddCamera(scene);
  // The wall starts at z -20, far behind the camera, so the sphere kept for its group is out of
  // view when the first frame is drawn.
  GameObject& wall = scene.CreateObject("wall");
  wall.transform().SetPosition({0, 0, -20});
  for (int i = 0; i < 8; ++i) {
    GameObject& brick = scene.CreateObject("brick", &wall.transform());
    // The bricks are one unit wide and centred on the wall, from -3.5 to 3.5. The fourth and fifth
    // sit at -0.5 and 0.5 and meet at 0, so a wall moved in front of the camera has no gap at the
    // centre of the picture.
    brick.transform().SetLocalPosition({static_cast<float>(i) - 3.5f, 0, 0});
    brick.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box,
                                             std::make_shared<engine::Material>(Color::red()));
  }
  scene.CreateObject("holder").transform().SetPosition({0, 0, 5});
}

engine::Transform& FirstBrick(engine::Scene& scene) { return scene.Find("wall")->transform().GetChild(0); }

class GroupCulling : public SceneRendererTest, public ::testing::WithParamInterface<GroupChange> {};

TEST_P(GroupCulling, APartShowsWhereItIsAfterTheChange) {
  World world(AddWallBehind);
  // This first draw is more than a check: it makes the renderer work out and keep the group's
  // sphere while the wall is behind the camera. Without it the change would come before anything
  // was kept, and the test could not catch a stale sphere.
  ASSERT_TRUE(IsSky(Centre(Draw(world.scene()))));
  GetParam().change(world.scene());
  world.RunFor(1.0 / 60);
  const Rgb8 centre = Centre(Draw(world.scene()));
  EXPECT_TRUE(IsReddish(centre)) << centre.r << " " << centre.g << " " << centre.b;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, GroupCulling,
    ::testing::Values(
        GroupChange{"APartMovesOutOfItsWallIntoView",
                    [](engine::Scene& scene) { FirstBrick(scene).SetPosition({0, 0, 5}); }},
        GroupChange{"TheWallMovesIntoView",
                    [](engine::Scene& scene) { scene.Find("wall")->transform().SetPosition({0, 0, 5}); }},
        GroupChange{"APartMovesToAParentInView",
                    [](engine::Scene& scene) {
                      // Not the first brick: the wall keeps its other bricks.
                      scene.Find("wall")->transform().GetChild(3).SetParent(&scene.Find("holder")->transform(), false);
                      // Clearing the local position puts the brick exactly on the holder at {0, 0,
                      // 5}, whatever position it brought along from the wall.
                      scene.Find("holder")->transform().GetChild(0).SetLocalPosition({});
                    }},
        GroupChange{"APartIsAddedToTheWallInView",
                    [](engine::Scene& scene) {
                      GameObject& brick = scene.CreateObject("brick", &scene.Find("wall")->transform());
                      // This is a world position: with the wall at z -20, the new brick lies 25
                      // units from its parent, far outside a sphere fitted around the first eight.
                      brick.transform().SetPosition({0, 0, 5});
                      brick.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box,
                                                               std::make_shared<engine::Material>(Color::red()));
                    }},
        GroupChange{"EveryPartLeavesAndTheWallIsDestroyed",
                    [](engine::Scene& scene) {
                      // Each detached child shortens the list, so taking child 0 again and again
                      // empties the wall. The bricks leave before their old parent is destroyed,
                      // and one of them must still be found and drawn afterwards.
                      engine::Transform& wall = scene.Find("wall")->transform();
                      while (wall.childCount() > 0) wall.GetChild(0).SetParent(nullptr);
                      scene.Destroy(*scene.Find("wall"));
                      scene.Find("brick")->transform().SetPosition({0, 0, 5});
                    }}),
    [](const ::testing::TestParamInfo<GroupChange>& info) { return info.param.name; });

// A group of boxes at rest is kept in a buffer from frame to frame once it has held still for a
// frame: so drawn it looks as drawn part by part, and whatever changes in it shows at once.
// A wall of resting bricks in three colours under "wall", in front of the camera and turned a
// little, so that its ends and tops show too.
void AddWallInView(engine::Scene& scene) {
  AddCamera(scene);
  GameObject& wall = scene.CreateObject("wall");
  wall.transform().SetPosition({0.3f, -0.9f, 6});
  wall.transform().SetLocalEulerAngles({0, 25, 0});
  const Color colours[] = {Color::red(), Color::blue(), {0.2f, 0.7f, 0.3f, 1}};
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 6; ++i) {
      GameObject& brick = scene.CreateObject("brick", &wall.transform());
      // Bricks are 0.5 wide and set 0.51 apart, which leaves a thin gap, and odd rows are shifted
      // by 0.25, half a brick. Rows are 0.3 apart, just the height of a brick. The top row lies at
      // -0.9 + 3 * 0.3 = 0, level with the camera, so the wall covers the centre of the picture.
      brick.transform().SetLocalPosition(
          {0.51f * static_cast<float>(i) - 1.3f + 0.25f * static_cast<float>(row % 2), 0.3f * static_cast<float>(row),
           0.02f * static_cast<float>(i % 3)});
      brick.transform().SetLocalScale({0.5f, 0.3f, 0.25f});
      // Adding row and column makes neighbours differ along a row and from one row to the next.
      // Each brick has a material of its own, so recolouring one leaves the other bricks of that
      // colour alone.
      brick.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box,
                                               std::make_shared<engine::Material>(colours[(row + i) % 3]));
      // A kinematic body is not pulled down, so the brick holds still while the world runs. One of
      // the changes below turns this off to let a brick fall.
      brick.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    }
  }
}

engine::MeshRenderer& SecondBrick(engine::Scene& scene) {
  // Child 1 is the second brick of the bottom row, which is blue: (0 + 1) % 3 = 1. Turning it
  // white therefore shows clearly.
  return *scene.Find("wall")->transform().GetChild(1).gameObject().GetComponent<engine::MeshRenderer>();
}

// A kept group's corners are worked out in another order than the instanced ones: a pixel on an edge
// may round the other way.
constexpr int kEdgeRounding = 12;
// What a change shows at the least.
constexpr int kChangeShown = 100;

TEST_F(SceneRendererTest, AGroupKeptFromFrameToFrameLooksAsDrawnPartByPart) {
  World world(AddWallInView);
  // On its first frame the group has no earlier one to have held still since, so nothing is kept
  // yet and this picture can serve as the reference.
  const app::FramePixels partByPart = Draw(world.scene());
  ASSERT_EQ(renderer_->keptGroups(), 0u);
  world.RunFor(1.0 / 60);
  const app::FramePixels kept = Draw(world.scene());
  // The 24 bricks share one parent and so count as one group.
  EXPECT_EQ(renderer_->keptGroups(), 1u);
  EXPECT_FALSE(IsSky(Centre(kept)));
  EXPECT_LE(DifferingPixels(kept, partByPart, kWidth, kHeight), kEdgeRounding);
}

struct KeptChange {
  const char* name;
  // Runs after the group has been kept, so that a buffer with the old state exists and could
  // wrongly be drawn again.
  std::function<void(engine::Scene&)> change;
  // Whether the group is kept again once it has held still for a frame after the change.
  bool keptAgain;
};

class KeptGroupChange : public SceneRendererTest, public ::testing::WithParamInterface<KeptChange> {};

TEST_P(KeptGroupChange, ShowsAtOnceAndAsAFreshRendererDrawsIt) {
  World world(AddWallInView);
  Draw(world.scene());
  world.RunFor(1.0 / 60);
  const app::FramePixels before = Draw(world.scene());
  ASSERT_EQ(renderer_->keptGroups(), 1u);
  GetParam().change(world.scene());
  // The first frame after the change must already show it, with no group kept. By the second the
  // group has held still for a frame and, unless something in it goes on moving, is kept again;
  // the picture must be right both ways.
  for (int frame = 0; frame < 2; ++frame) {
    world.RunFor(1.0 / 60);
    const app::FramePixels kept = Draw(world.scene());
    EXPECT_EQ(renderer_->keptGroups(), frame == 1 && GetParam().keptAgain ? 1u : 0u) << "frame " << frame;
    // A renderer made for this one draw has nothing kept from before, so its picture is what the
    // scene looks like now.
    app::SceneRenderer fresh;
    const app::FramePixels expected = Draw(world.scene(), fresh);
    EXPECT_LE(DifferingPixels(kept, expected, kWidth, kHeight), kEdgeRounding) << "frame " << frame;
    // Guards the test itself: if the change hardly showed, a stale buffer would also pass the
    // comparison with the fresh renderer.
    EXPECT_GT(DifferingPixels(kept, before, kWidth, kHeight), kChangeShown) << "frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptGroupChange,
    ::testing::Values(
        KeptChange{"ABrickMoves",
                   [](engine::Scene& scene) {
                     engine::Transform& brick = scene.Find("wall")->transform().GetChild(1);
                     brick.SetLocalPosition(brick.localPosition() + Vector3{0, 0.1f, -0.2f});
                   },
                   true},
        KeptChange{"TheWallMoves",
                   [](engine::Scene& scene) {
                     // Here the bricks keep their local positions and only their parent moves, so
                     // the change can be noticed only in where they stand in the world.
                     engine::Transform& wall = scene.Find("wall")->transform();
                     wall.SetPosition(wall.position() + Vector3{0.4f, 0, 0});
                   },
                   true},
        KeptChange{"ABricksMaterialChangesColour",
                   [](engine::Scene& scene) { SecondBrick(scene).sharedMaterial()->color = Color::white(); }, true},
        KeptChange{"ABrickGetsAnotherMaterial",
                   [](engine::Scene& scene) {
                     // The brick gets a new material object while the old one stays as it was, so
                     // watching the old material's colour would miss this.
                     SecondBrick(scene).SetSharedMaterial(std::make_shared<engine::Material>(Color::white()));
                   },
                   true},
        KeptChange{"ABrickIsSetFreeAndFalls",
                   [](engine::Scene& scene) {
                     engine::GameObject& brick = scene.Find("wall")->transform().GetChild(1).gameObject();
                     brick.GetComponent<engine::Rigidbody>()->SetIsKinematic(false);
                     // The brick is lifted clear of the wall, above and in front of it, so it has
                     // room to fall. It moves in both frames that are checked, and one moving
                     // brick is enough to keep the whole group from being kept.
                     brick.transform().SetLocalPosition({0, 3, -1});
                   },
                   false}),
    [](const ::testing::TestParamInfo<KeptChange>& info) { return info.param.name; });

TEST_F(SceneRendererTest, EachPartOfAModelShowsWhereItSitsWithPlusXToTheRight) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    auto model = std::make_shared<engine::Model>();
    engine::ModelPart left;
    left.position = {-1, 0, 0};
    left.material = std::make_shared<engine::Material>(Color::red());
    engine::ModelPart right;
    right.mesh = engine::PrimitiveMesh::Sphere;
    right.position = {1, 0, 0};
    right.material = std::make_shared<engine::Material>(Color::blue());
    model->parts = {left, right};
    GameObject& object = scene.CreateObject("model");
    object.transform().SetPosition({0, 0, 6});
    // The model is handed over here and the local pointer is empty afterwards, so its parts have
    // to be filled in before this.
    object.AddComponent<engine::ModelRenderer>().model = std::move(model);
  });
  const app::FramePixels frame = Draw(world.scene());
  // One unit at six units' distance, with a 60 degree view 960 pixels tall: about 80 pixels.
  EXPECT_TRUE(IsReddish(PixelAt(frame, kWidth / 2 - 80, kHeight / 2)));
  EXPECT_TRUE(IsBluish(PixelAt(frame, kWidth / 2 + 80, kHeight / 2)));
  EXPECT_TRUE(IsSky(Centre(frame)));
}

TEST_F(SceneRendererTest, ASeeThroughBoxBlendsWithWhatIsBehindIt) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    // The see-through box is nearer but is added first. Drawn in that order with its depth
    // written, it would hide the blue box, so the renderer has to draw the solid one before it.
    AddBox(scene, {0, 0, 4}, {1, 0, 0, 0.5f});
    AddBox(scene, {0, 0, 8}, Color::blue());
  });
  const Rgb8 centre = Centre(Draw(world.scene()));
  // Both colours have to be there: without blending the blue would be missing, and without the
  // nearer box the red would be.
  EXPECT_GT(centre.r, 60);
  EXPECT_GT(centre.b, 40);
}

TEST_F(SceneRendererTest, WithoutAMainCameraItOnlyClearsToTheSky) {
  World world([](engine::Scene& scene) { AddBox(scene, {0, 0, 5}, Color::red()); });
  // Paints the target black first, so that sky found afterwards must come from the draw and not
  // from an earlier clear.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  const app::FramePixels frame = Draw(world.scene());
  for (int y = 0; y < kHeight; y += 37) {
    for (int x = 0; x < kWidth; x += 23) ASSERT_TRUE(IsSky(PixelAt(frame, x, y))) << x << ", " << y;
  }
}

TEST_F(SceneRendererTest, APlayingParticleSystemShowsItsColours) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    GameObject& emitter = scene.CreateObject("sparks");
    emitter.transform().SetPosition({0, 0, 6});
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    particles.colors = {Color::green()};
    particles.count = 100;
    particles.speed = 1;
    particles.size = 0.3f;
    // The lifetime is far longer than the 0.2 the world runs, so no particle has died when the
    // frame is drawn.
    particles.lifetime = 5;
  });
  world.RunFor(0.2);
  const app::FramePixels frame = Draw(world.scene());
  int green = 0;
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      const Rgb8 pixel = PixelAt(frame, x, y);
      // Only every second pixel of every second row is looked at, so 100 hits stand for about 400
      // green pixels.
      if (pixel.g > 200 && pixel.r < 60 && pixel.b < 60) ++green;
    }
  }
  EXPECT_GT(green, 100);
}

TEST_F(SceneRendererTest, TheLensShiftSlidesThePictureWhereTheCameraSaysItIs) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    AddBox(scene, {0, 0, 8}, Color::red());
  });
  engine::Camera& camera = *engine::Camera::main(world.scene());
  camera.lensShift = {0.5f, -0.4f};
  world.RunFor(0.1);
  const app::FramePixels frame = Draw(world.scene());
  const engine::Vector3 pixel = camera.WorldToScreenPoint({0, 0, 8});
  // A shift of 1 is half the screen: 270 + 0.5 * 270 = 405, which is 0.75 of the width, and 480 -
  // 0.4 * 480 = 288, which is 0.3 of the height. Counted from the top, that is row 960 - 288 =
  // 672.
  EXPECT_NEAR(pixel.x, kWidth * 0.75f, 1);
  EXPECT_NEAR(pixel.y, kHeight * 0.3f, 1);
  // The frame's rows count from the top, the camera's pixels from the bottom.
  EXPECT_TRUE(IsReddish(PixelAt(frame, static_cast<int>(pixel.x), kHeight - static_cast<int>(pixel.y))));
  EXPECT_FALSE(IsReddish(Centre(frame)));
}

TEST_F(SceneRendererTest, ConfettiShowsAsSolidPaperInItsColours) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    GameObject& emitter = scene.CreateObject("confetti");
    emitter.transform().SetPosition({0, 0, 6});
    auto& confetti = emitter.AddComponent<engine::ParticleSystem>();
    confetti.kind = engine::ParticleKind::Confetti;
    confetti.colors = {Color::green()};
    confetti.count = 200;
    confetti.speed = 1;
    confetti.size = 0.4f;
    confetti.lifetime = 5;
  });
  world.RunFor(0.2);
  const app::FramePixels frame = Draw(world.scene());
  int paper = 0;
  for (int y = 0; y < kHeight; y += 2) {
    for (int x = 0; x < kWidth; x += 2) {
      const Rgb8 pixel = PixelAt(frame, x, y);
      // Green may be much darker here than for the glowing particles above, which need more than
      // 200, while red and blue must stay lower.
      if (pixel.g > 100 && pixel.r < 40 && pixel.b < 40) ++paper;
    }
  }
  EXPECT_GT(paper, 100);
}

// A glow or a drop touching a surface: its centre lies just behind the surface's front.
TEST_F(SceneRendererTest, AParticleSunkHalfIntoASurfaceShowsWhole) {
  World world([](engine::Scene& scene) {
    AddCamera(scene);
    AddBox(scene, {0, 0, 6}, Color::red());
    GameObject& emitter = scene.CreateObject("glow");
    // The box is one unit deep around z 6, so its front is at 5.5 and the particle's centre lies
    // 0.2 behind it. A plain depth test at the centre would let the red surface win.
    emitter.transform().SetPosition({0, 0, 5.7f});
    auto& particles = emitter.AddComponent<engine::ParticleSystem>();
    particles.colors = {Color::green()};
    particles.count = 1;
    // One particle without speed stays at the emitter, so its place relative to the surface is
    // known exactly.
    particles.speed = 0;
    particles.size = 1;
    particles.lifetime = 100;
  });
  world.RunFor(0.1);
  const Rgb8 centre = Centre(Draw(world.scene()));
  EXPECT_GT(centre.g, 200) << centre.r << ", " << centre.g << ", " << centre.b;
  EXPECT_LT(centre.r, 60);
}

TEST_F(SceneRendererTest, DrawingPosesTheBossAsItsAnimatorSays) {
  // The builder sets this through the captured reference while the world is being made, so it can
  // be used as soon as the world exists.
  GameObject* look = nullptr;
  World world([&look](engine::Scene& scene) {
    AddCamera(scene);
    GameObject& boss = scene.CreateObject("boss");
    boss.transform().SetPosition({0, -0.5f, 3});
    look = &scene::BuildBossLook(scene, boss);
  });
  look->GetComponent<engine::Animator>()->SetTrigger(std::string(scene::kBossDeathTrigger));
  // Runs for the same 2 that is passed to PoseBoss below, so the animator and the expected pose
  // are at the same moment of the death.
  world.RunFor(2);
  // The picture itself is not used; what matters is the pose the figure has once a frame has been
  // drawn.
  Draw(world.scene());
  // Beaten, it lies on its back.
  const engine::Transform* figure = nullptr;
  for (int i = 0; i < look->transform().childCount(); ++i) {
    const engine::Transform& child = look->transform().GetChild(i);
    if (child.gameObject().name() == "figure") figure = &child;
  }
  ASSERT_NE(figure, nullptr);
  // The first check ties the figure's tilt to the pose function, within half a degree. The second
  // makes sure that the pose is a real fall: an upright figure and a lean of zero would agree as
  // well.
  EXPECT_NEAR(figure->localEulerAngles().x, scene::PoseBoss(scene::kBossDeath, 2).lean, 0.5f);
  EXPECT_GT(figure->localEulerAngles().x, 45);
}

// A white floor whose top is the road's level, seen from straight above its middle.
void AddFloorSeenFromAbove(engine::Scene& scene) {
  GameObject& camera = scene.CreateObject("camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  camera.transform().SetPosition({0, 6, 0});
  camera.transform().SetEulerAngles({90, 0, 0});
  // The box is one unit high and centred at -0.5, so its top is at height 0. Scaling it to 30 by
  // 30 keeps that height.
  AddBox(scene, {0, -0.5f, 0}, Color::white());
  scene.Find("box")->transform().SetLocalScale({30, 1, 30});
}

TEST_F(SceneRendererTest, TheRunnerDarkensTheRoadUnderItsFeet) {
  World world([](engine::Scene& scene) {
    AddFloorSeenFromAbove(scene);
    // An empty object with this name is enough. It has no renderer, so the dark spot cannot be the
    // runner's own body.
    scene.CreateObject("Player");
  });
  const app::FramePixels frame = Draw(world.scene());
  const Rgb8 under = Centre(frame);
  // Both pixels lie on the same white floor in the same frame, so only the shadow can set them
  // apart. The one under the feet must be darker by more than 60 of 255 steps.
  const Rgb8 beside = PixelAt(frame, kWidth / 2 + 200, kHeight / 2);
  EXPECT_LT(under.r + 60, beside.r) << under.r << " under the feet, " << beside.r << " beside them";
}

}  // namespace
