/*
 * Runs the level intro as a chain started by one click: a timed routine plays the boss's hit, the
 * sounds, the fade and the shake, then starts the camera's travel, whose callback hands over to
 * the main menu. The references given to Init are used unchecked along the way, so Init must come
 * before the click. The routine runs on this screen's own object, which therefore stays on until
 * the last step of the chain.
 */
#include "game/ui/screens/AwakeBossScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cameras/MainCamera.h"
#include "game/items/Boss.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SoundsManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"

namespace game {

namespace {
constexpr float kBossHitSeconds = 0.3f;
constexpr float kBeforeFadeSeconds = 0.2f;
constexpr float kBeforeTravelSeconds = 0.6f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeIntensity = 0.1f;
constexpr float kTravelSeconds = 3.0f;
}  // namespace

// A hide that switched the object off would stop the boss scene 0.33 s into the fade-out.
AwakeBossScreen::AwakeBossScreen() { Init(CanvasGroupAlphaAnimType::Enabled); }

void AwakeBossScreen::Init(MainCamera& cameraController, CameraTarget awakeTarget, Player& player,
                           Boss* boss) {
  // Only the addresses are kept, so the camera controller, player and boss must live until the
  // hand-over is done.
  _cameraController = &cameraController;
  _awakeTarget = awakeTarget;
  _player = &player;
  _boss = boss;
}

void AwakeBossScreen::Start() {
  // The screen is looked up at the click, so the global need not be set yet when this listener is
  // added.
  settingsButton->onClick.AddListener([] { Global::screensManager->settingsScreen->Show(true, {}); });
  startButton->onClick.AddListener([this] { OnStartClicked(); });
}

void AwakeBossScreen::OnEnable() { levelText->SetText(LevelTitle(services().store())); }

// The button stays on screen but takes no more clicks: the boss scene runs once per level.
void AwakeBossScreen::OnStartClicked() {
  startButton->SetEnabled(false);
  StartCoroutine(StartLevelCoroutine());
}

engine::Routine AwakeBossScreen::StartLevelCoroutine() {
  _boss->Hit();
  co_await engine::WaitForSeconds{kBossHitSeconds};
  Global::soundsManager->PlayBossHitSound();
  co_await engine::WaitForSeconds{kBeforeFadeSeconds};
  // Neither the fade nor the shake is awaited; the 0.6 s pause that follows covers the 0.5 s shake
  // before the travel begins.
  Global::screensManager->awakeBossScreen->Hide(true, {});
  _cameraController->ShakeCamera(kShakeSeconds, kShakeIntensity, {});
  co_await engine::WaitForSeconds{kBeforeTravelSeconds};
  Global::soundsManager->PlayGameStartSound();
  StartLevel();
}

void AwakeBossScreen::StartLevel() {
  _cameraController->ChangeTarget(_awakeTarget, true, kTravelSeconds, [this] { OnArrivedAtRunner(); });
}

void AwakeBossScreen::OnArrivedAtRunner() {
  _player->MoveControllable()->StopMove(StopMoveType::FingerUp);
  _cameraController->SetIsCanMoveZ(true);
  Global::screensManager->mainMenuScreen->Show(true, {});
  // Hiding left the object on, so it is switched off here, once nothing in the chain needs it.
  gameObject().SetActive(false);
}

}  // namespace game
