#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/managers/Global.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/buttons/CustomButton.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/WinRewards.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/ScreenFrame.h"

namespace scene {
namespace {

constexpr engine::Color kGold = Rgb(0xFFD23F);

// Between the headline and the button: the coins of the level, then the knife to come with the
// bar that fills towards it.
void AddRewards(engine::Scene& scene, engine::GameObject& panel, const PlayScreenParts& play) {
  engine::GameObject& board =
      AddImage(scene, panel, "rewards", UiPlace::Centre({0, -20}, {760, 360}), Rgb(0x000000, 0.4f))
          .gameObject();
  auto& rewards = board.AddComponent<game::WinRewards>();
  // The coins count up, each step with a coin's chink, once the crash has rung out on the shared
  // source; the jingle follows them.
  rewards.delaySeconds = WallCrashSeconds(scene);
  rewards.onCoinTick = [] { game::Global::soundsManager->PlayCoinSound(); };
  rewards._combo = &play.combo;
  rewards._takeProgress = &play.takeProgress;

  AddImage(scene, board, "coin", UiPlace::Centre({-150, 95}, {96, 96}), Rgb(0xFFC93C)).SetSprite("coin");
  rewards._coinsText = &AddLabel(scene, board, "coins", "+0", UiPlace::Centre({80, 95}, {320, 120}),
                                 {96, Rgb(0xFFC93C), true, engine::TextAnchor::MiddleLeft});

  // The knife the bar unlocks, still a silhouette, as on the weapon bar.
  AddImage(scene, board, "knife", UiPlace::Centre({-280, -80}, {120, 120}), Rgb(0x6B7380, 0.8f))
      .SetSprite("knife-locked");
  AddLabel(scene, board, "next knife", "NEXT KNIFE", UiPlace::Centre({70, -30}, {520, 64}), {44});
  engine::GameObject& track =
      AddImage(scene, board, "track", UiPlace::Centre({70, -110}, {520, 64}), Rgb(0x000000, 0.5f))
          .gameObject();
  rewards._knifeFill = &AddFillBar(scene, track, "fill", UiPlace::Fill(5), Rgb(0x3DDC5A));
  rewards._knifeText = &AddLabel(scene, track, "progress", "0/100", UiPlace::Fill(), {44});
}

}  // namespace

game::GameWinScreen& BuildWinScreen(engine::Scene& scene, engine::GameObject& canvas,
                                    const PlayScreenParts& play) {
  const ScreenFrame frame = AddScreenFrame(scene, canvas, "Win screen", Rgb(0x000000, 0.35f));
  auto& win = frame.root.AddComponent<game::GameWinScreen>();
  win.Init(game::CanvasGroupAlphaAnimType::Disabled);
  AddAppearanceSound(scene, frame.root, &game::SoundsManager::PlayGameWinSound,
                     game::WinRewards::kCountUpSeconds);
  win.levelText = &AddLevelLabel(scene, frame.panel, 170, 96);
  AddHeadline(scene, frame.panel, "LEVEL COMPLETE!", kGold);
  AddRewards(scene, frame.panel, play);
  win.nextLevelButton = &AddMainButton(scene, frame.panel, "next", "NEXT LEVEL", Rgb(0x3DDC5A)).button;
  return win;
}

}  // namespace scene
