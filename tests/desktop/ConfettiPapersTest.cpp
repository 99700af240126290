// Confetti as paper: each piece tumbles on a spin of its own that stays with it as it falls, and
// shrinks away at the end of its life.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/ConfettiPapers.h"
#include "app/sdl/render/SightLine.h"
#include "desktop/GlTestContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "support/SceneFixture.h"

namespace {

using app::ConfettiPapers;

// Fixed size, colour and a lifetime of 3 s leave velocity and age as the only things that can
// change a piece between calls.
engine::Particle Piece(engine::Vector3 velocity, float age) {
  engine::Particle particle;
  particle.position = {1, 2, 3};
  particle.velocity = velocity;
  particle.color = {0.2f, 0.4f, 0.9f, 1};
  particle.size = 0.3f;
  particle.lifetime = 3;
  particle.age = age;
  return particle;
}

float Apart(glm::vec4 a, glm::vec4 b) { return glm::length(a - b); }

TEST(ConfettiPapersTest, APieceTumblesOnItsOwnSpinWhateverGravityDoesToIt) {
  const engine::Vector3 thrown{1.5f, 4, -0.7f};
  const ConfettiPapers::Piece now = ConfettiPapers::PieceOf(Piece(thrown, 1));
  // Only the vertical speed differs from the first piece, 4 against -3, as gravity would change it
  // in flight. An equal turn means the spin may draw on the sideways velocity but not on the
  // vertical one, or the paper would jerk as it falls.
  const ConfettiPapers::Piece falling = ConfettiPapers::PieceOf(Piece({1.5f, -3, -0.7f}, 1));
  const ConfettiPapers::Piece later = ConfettiPapers::PieceOf(Piece(thrown, 1.1f));
  const ConfettiPapers::Piece another = ConfettiPapers::PieceOf(Piece({-0.4f, 4, 2.1f}, 1));

  EXPECT_FLOAT_EQ(Apart(now.turn, falling.turn), 0);
  EXPECT_GT(Apart(now.turn, later.turn), 0.1f);
  EXPECT_GT(Apart(now.turn, another.turn), 0.05f);
  EXPECT_NEAR(glm::length(now.turn), 1, 1e-4f);
  EXPECT_EQ(now.colour, glm::vec4(0.2f, 0.4f, 0.9f, 1));
}

TEST(ConfettiPapersTest, APieceKeepsItsSizeUntilItShrinksAwayAtTheEndOfItsLife) {
  struct Case {
    float age;
    float size;
  };
  // The sizes fit an even shrink over the last 0.6 s: at 2.7 s half of that is left, so 0.3
  // becomes 0.15, and at 3 s nothing remains.
  for (const Case& c : {Case{0, 0.3f}, Case{2.3f, 0.3f}, Case{2.7f, 0.15f}, Case{3, 0}}) {
    EXPECT_NEAR(ConfettiPapers::PieceOf(Piece({1, 1, 1}, c.age)).centreSize.w, c.size, 1e-4f) << c.age;
  }
}

class ConfettiPapersDrawTest : public testing_support::GlTestContext {};

// A burst right on the way from the camera to the runner, and one beside it.
TEST_F(ConfettiPapersDrawTest, PiecesOnTheSightLineToTheRunnerShrinkOutOfTheWay) {
  testing_support::SceneFixture fixture;
  engine::Scene& scene = fixture.scene();
  engine::GameObject& eye = scene.CreateObject("camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  std::vector<engine::ParticleSystem*> bursts;
  for (float x : {0.0f, 1.3f}) {
    engine::GameObject& cannon = scene.CreateObject("confetti");
    cannon.transform().SetPosition({x, 0.9f, 5});
    auto& burst = cannon.AddComponent<engine::ParticleSystem>();
    burst.kind = engine::ParticleKind::Confetti;
    // With no launch speed the pieces stay about their cannon, and a lifetime of 10 keeps them far
    // from the shrinking at the end, so after two frames only the sight line can change their
    // size.
    burst.speed = 0;
    burst.size = 0.3f;
    burst.lifetime = 10;
    // Restarts the burst once the settings above are in place.
    burst.Clear();
    burst.Play();
    bursts.push_back(&burst);
  }
  fixture.Frames(2);
  const app::CameraView view(camera, kWidth, kHeight, 60);
  const app::SightLine sight(view.eye(), {0, 0, 10});
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    // Fresh papers for each burst keep the piece count comparable with that burst's own particles.
    ConfettiPapers papers;
    papers.Add(*bursts[i], view, sight);
    // Without particles the size loop below would pass without checking anything.
    ASSERT_GT(bursts[i]->particleCount(), 0);
    ASSERT_EQ(papers.pieces().size(), static_cast<std::size_t>(bursts[i]->particleCount()));
    // The first burst is the one in the way and is scaled by kSeeThrough; the second, 1.3 to the
    // side, keeps its full 0.3.
    const float expected = i == 0 ? 0.3f * app::SightLine::kSeeThrough : 0.3f;
    for (const ConfettiPapers::Piece& piece : papers.pieces()) EXPECT_NEAR(piece.centreSize.w, expected, 1e-3f) << i;
  }
}

}  // namespace
