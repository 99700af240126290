// A win looks like a win: confetti goes off round the runner once the win screen is up, and not
// at a loss.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/managers/GameManager.h"
#include "game/managers/Global.h"
#include "game/player/Player.h"
#include "scene/WinCelebration.h"
#include "support/SceneRun.h"

namespace {

// The rule is checked at both ends: a win must leave 3 bursts playing and a loss 0. Each case
// builds its own SceneRun, so the win's confetti cannot be counted in the loss.
TEST(WinCelebrationTest, ConfettiGoesOffRoundTheRunnerAtAWinOnly) {
  struct Case {
    game::GameEndType end;
    int playing;
  };
  for (const Case& c : {Case{game::GameEndType::GameWin, 3}, Case{game::GameEndType::GameOver, 0}}) {
    testing_support::SceneRun run;
    const auto* celebration = game::Global::gameManager->_player->GetComponent<scene::WinCelebration>();
    ASSERT_NE(celebration, nullptr);
    ASSERT_EQ(celebration->bursts.size(), 3u);
    run.RunFor(0.5);
    game::Global::gameManager->OnLevelEnd(c.end);
    // The count is taken at a single moment, so 1.2 s has to be late enough for the last burst to
    // have started and early enough for the first to be still playing.
    run.RunFor(1.2);
    int playing = 0;
    for (const engine::ParticleSystem* burst : celebration->bursts) {
      EXPECT_EQ(burst->kind, engine::ParticleKind::Confetti);
      if (burst->isPlaying()) ++playing;
    }
    EXPECT_EQ(playing, c.playing) << static_cast<int>(c.end);
  }
}

TEST(WinCelebrationTest, TheCannonsFireOneAfterAnother) {
  testing_support::SceneRun run;
  const auto* celebration = game::Global::gameManager->_player->GetComponent<scene::WinCelebration>();
  game::Global::gameManager->OnLevelEnd(game::GameEndType::GameWin);
  int firedBefore = 0;
  // 120 frames of 1/60 s cover two seconds. The count is of bursts playing now, so the closing
  // check for 3 also needs the first to last until the end.
  for (int frame = 0; frame < 120; ++frame) {
    run.RunFor(1.0 / 60);
    int fired = 0;
    for (const engine::ParticleSystem* burst : celebration->bursts) fired += burst->isPlaying() ? 1 : 0;
    EXPECT_LE(fired, firedBefore + 1) << "two cannons in one frame";
    firedBefore = fired;
  }
  EXPECT_EQ(firedBefore, 3);
}

}  // namespace
