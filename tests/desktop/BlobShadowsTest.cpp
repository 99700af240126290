// Blob shadows drawn onto a white target seen from straight above: each darkens its whole shape,
// rounded corners and all, and nothing beyond it.
#include <gtest/gtest.h>

#include <glm/vec4.hpp>
#include <vector>

#include "app/sdl/render/BlobShadows.h"
#include "app/sdl/render/CameraView.h"
#include "desktop/GlTestContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "support/SceneRun.h"

namespace {

struct BlobCase {
  const char* name;
  glm::vec2 halfSize;
};

class BlobShadowsTest : public testing_support::GlTestContext, public ::testing::WithParamInterface<BlobCase> {
 protected:
  // The base set-up runs first so that a GL context exists when shadows_ is built. TearDown goes
  // the other way round, letting go of shadows_ while that context is still there.
  void SetUp() override {
    GlTestContext::SetUp();
    shadows_ = std::make_unique<app::BlobShadows>();
  }
  void TearDown() override {
    shadows_.reset();
    GlTestContext::TearDown();
  }

  // How dark the target is at a point of the ground, 0 (white) to 255 (black).
  int DarknessAt(const app::FramePixels& frame, const app::CameraView& view, glm::vec2 ground) const {
    // The ground point's second coordinate is world z, with height 0. Dividing by w gives -1 to 1,
    // which is then scaled to pixels, so a clip x of 0 lands on column kWidth / 2. The point must
    // fall inside the target, as nothing clamps it here.
    const glm::vec4 clip = view.viewProjection() * glm::vec4(ground.x, 0, ground.y, 1);
    const int x = static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * kWidth);
    const int y = static_cast<int>((clip.y / clip.w * 0.5f + 0.5f) * kHeight);
    return 255 - frame.At(x, y)[0];
  }

  std::unique_ptr<app::BlobShadows> shadows_;
};

TEST_P(BlobShadowsTest, DarkensItsShapeToTheRimOfItsRoundCornersOnly) {
  testing_support::SceneRun run(
      [](engine::Scene& scene) {
        engine::GameObject& camera = scene.CreateObject("camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        // Eight units up and pitched 90 degrees, the camera looks straight down, so the shape on
        // the ground appears without slant.
        camera.transform().SetPosition({0, 8, 0});
        camera.transform().SetEulerAngles({90, 0, 0});
      },
      kWidth, kHeight, 3);
  const app::CameraView view(*engine::Camera::main(run.scene()), kWidth, kHeight, 100);
  const glm::vec2 half = GetParam().halfSize;
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The shadow is blended over the white clear colour, so darkness read back is what the shadow
  // itself added. Blending is switched off again once it is drawn.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  shadows_->Draw(view, {{{0, 0, 0}, 1, half, 0.01f}});
  glDisable(GL_BLEND);
  const app::FramePixels frame = Read();

  // A corner's arc, where the shape comes nearest the corners cut off its square.
  const float corner = std::min(half.x, half.y);
  // The shorter half side is the corner radius. Half sizes of 2 by 0.8 give a radius of 0.8 and an
  // arc centre at (1.2, 0); the 1.5 disc gives a centre at (0, 0), so its whole rim is the arc.
  const glm::vec2 arcCentre = half - glm::vec2(corner);
  const glm::vec2 diagonal = glm::normalize(glm::vec2(1, 1));
  // The two probes straddle the rim by 4% of the radius, at 1.44 and 1.56 for the disc. The gap
  // between the limits 200 and 10 demands a steep edge, not a soft fade.
  EXPECT_GT(DarknessAt(frame, view, arcCentre + diagonal * corner * 0.96f), 200) << "just inside the arc";
  EXPECT_LT(DarknessAt(frame, view, arcCentre + diagonal * corner * 1.04f), 10) << "just outside the arc";
  EXPECT_GT(DarknessAt(frame, view, {half.x * 0.97f, 0}), 200) << "inside its right edge";
  EXPECT_GT(DarknessAt(frame, view, {0, -half.y * 0.97f}), 200) << "inside its near edge";
  EXPECT_LT(DarknessAt(frame, view, {half.x * 1.05f, 0}), 10) << "beyond its right edge";
}

INSTANTIATE_TEST_SUITE_P(Shapes, BlobShadowsTest,
                         ::testing::Values(BlobCase{"ADisc", {1.5f, 1.5f}}, BlobCase{"AWallsLongFootprint", {2, 0.8f}},
                                           BlobCase{"ADeepFootprint", {0.8f, 2.5f}}),
                         [](const ::testing::TestParamInfo<BlobCase>& info) { return info.param.name; });

}  // namespace
