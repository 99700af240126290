#include "game/managers/GameManager.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/math/Mathf.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/SettingsStore.h"
#include "game/anim/EpicNotificationAnim.h"
#include "game/cameras/MainCamera.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SavedProgress.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SoundsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/road/Road.h"
#include "game/ui/MoveController.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"

namespace game {

namespace {
// Passed to each ChangeTarget call in this file, so one edit affects the boss view, the start and
// the finish.
constexpr float kCameraMoveSeconds = 1.0f;
constexpr float kEndShakeSeconds = 0.5f;
constexpr float kEndShakeIntensity = 0.1f;
constexpr float kOrbitDelaySeconds = 1.0f;
// The intro looks at the boss from this far before it along the road.
constexpr float kAwakeBossDistance = 16.0f;
}  // namespace

// The slot is filled before Init, so code that Init calls can already reach this manager through
// Global.
void GameManager::Awake() {
  Global::gameManager = this;
  Init();
}

// At the very first start this comes after the level was built from the defaults, which are
// the first-start values anyway.
void GameManager::Start() { SavedProgress(services().store()).InitFirstStart(); }

// Global::screensManager is used without a check, so that manager must have registered before this
// runs. The camera targets are built first because later callbacks dereference these optionals.
void GameManager::Init() {
  engine::GameObject* runner = &_player->gameObject();
  _awakeTarget = CameraTarget({10, 8, -7}, {25, -45, 0}, runner, 50, {0, 0, 0});
  _startTarget = CameraTarget({0, 6, -7}, {25, 0, 0}, runner, 60, {0, 0, 5.87f});
  _finishTarget = CameraTarget({10, 8, -7}, {25, -45, 0}, runner, 70, {-2.13f, 0, 5.13f});
  Global::screensManager->Init();
  _cameraController->SetIsCanMoveZ(false);
  _takeProgress->Init(
      SavedProgress(services().store()).WeaponProgress(), MaxProgress(), [this] { OnProgressFull(); },
      [this](int progress) { OnProgressChanged(progress); });
  _combo->Init([this](bool isFull) { OnComboFull(isFull); });
  _player->Init(*_combo, *_takeProgress, *_cameraController,
                [this](GameEndType gameEndType) { OnLevelEnd(gameEndType); });
  _moveController->Init(*_player->MoveControllable(), [this](std::function<void()> realGameStartAction) {
    OnGameStart(std::move(realGameStartAction));
  });
  _player->MoveControllable()->StopMove(StopMoveType::AwakeAnim);
  // Must stay last: OnBossGenerated runs inside this call and needs _awakeTarget, the screens, the
  // camera and the player already set up.
  _itemsGenerator->Init([this](ItemsGeneratorBoss boss) { OnBossGenerated(boss); });
}

// Weapon level 0 gives 1*100 = 100 and level 3 gives 5*100 = 500; a negative level gives 0.
std::int32_t GameManager::MaxProgress() const {
  // Held in 64 bits because the factor of 100 can push a large value past the 32-bit range before
  // the clamp brings it back.
  const std::int64_t fibonachi = Fibonachi(SavedProgress(services().store()).WeaponLevel());
  return engine::Mathf::ClampToInt32(fibonachi * 100);
}

// 1, 2, 3, 5, 8, ... from index 0; 0 below it. Computed upwards and stopped at the 32-bit
// maximum, as a hand-edited weapon level may be any integer.
std::int32_t GameManager::Fibonachi(int index) {
  if (index < 0) return 0;
  // With both at 1, index 0 skips the loop and returns 1; index 3 steps through 2, 3 and 5.
  std::int64_t previous = 1;
  std::int64_t current = 1;
  // The sum cannot overflow 64 bits: a pass starts with both values below the 32-bit maximum, so
  // the result stays below twice that.
  for (int step = 0; step < index && current < std::numeric_limits<std::int32_t>::max(); ++step) {
    const std::int64_t next = previous + current;
    previous = current;
    current = next;
  }
  return engine::Mathf::ClampToInt32(current);
}

// The new weapon and its emptied bar are saved in one commit: a kill between the two writes
// would keep either the old weapon with a full bar or the new one with the old bar's count.
void GameManager::OnProgressFull() {
  engine::SettingsStore::Batch unlock(services().store());
  _player->ChangeWeapon(true,
                        [this](WeaponChange weaponChange) { OnWeaponChanged(std::move(weaponChange)); });
  unlock.Commit();
}

// Written at each report, so the next load of the scene can hand the same progress to the bar in
// Init.
void GameManager::OnProgressChanged(std::int32_t progress) {
  services().store().SetInt(PrefsKeys::WEAPON_PROGRESS, progress);
}

// The player's fire and the background music switch together: both on when the combo is full, both
// off when it is not.
void GameManager::OnComboFull(bool isFull) {
  _player->SetFire(isFull);
  if (isFull) {
    Global::soundsManager->PlayBgMusic();
  } else {
    Global::soundsManager->StopBgMusic();
  }
}

// Finish is only a stage: it changes the combo and the camera but neither stops the runner nor
// sends an event. GameWin and GameOver both go through EndRun first.
void GameManager::OnLevelEnd(GameEndType gameEndType) {
  const ScreensManager& screens = *Global::screensManager;
  switch (gameEndType) {
    case GameEndType::Finish:
      _combo->SetFinishFire();
      _cameraController->ChangeTarget(_finishTarget, true, kCameraMoveSeconds, {});
      return;
    case GameEndType::GameWin:
      EndRun();
      // The orbit takes the offset of the finish pose, the one the camera was sent to at the
      // finish; a loss uses that of the start pose.
      _cameraController->StartOrbitRotationAnimByTime(kOrbitDelaySeconds, _player->gameObject(),
                                                      _finishTarget->OrbitOffset);
      // The event reads the saved level at this moment, so it goes out before the win screen is
      // shown.
      SendProgression(engine::ProgressionStatus::Complete);
      screens.gameWinScreen->Show(true, {});
      return;
    case GameEndType::GameOver:
      EndRun();
      _cameraController->StartOrbitRotationAnimByTime(kOrbitDelaySeconds, _player->gameObject(),
                                                      _startTarget->OrbitOffset);
      screens.gameOverScreen->Show(true, {});
      SendProgression(engine::ProgressionStatus::Fail);
      return;
  }
}

// A win at the score wall sounds and feels like a loss: the run ends against a wall either way.
void GameManager::EndRun() {
  // The music stops before the wall sound is started.
  Global::soundsManager->StopBgMusic();
  _cameraController->ShakeCamera(kEndShakeSeconds, kEndShakeIntensity, {});
  Global::vibrationsManager->PlayGameOverVibration();
  Global::soundsManager->PlayWallGameOverSound();
  _player->MoveControllable()->StopMove(StopMoveType::GameEnd);
  Global::screensManager->gamePlayScreen->Hide(true, {});
}

// The runner starts only once the camera has reached the start pose.
void GameManager::OnGameStart(std::function<void()> realGameStartAction) {
  Global::screensManager->mainMenuScreen->Hide(true, {});
  Global::screensManager->gamePlayScreen->Show(true, {});
  SendProgression(engine::ProgressionStatus::Start);
  // The action is moved into the callback because the parameter is gone when this method returns,
  // while the camera still needs a second to arrive.
  _cameraController->ChangeTarget(_startTarget, true, kCameraMoveSeconds,
                                  [start = std::move(realGameStartAction)] { engine::InvokeIfSet(start); });
}

// Runs inside the generator's Init, so the camera is at the boss before the first frame.
void GameManager::OnBossGenerated(ItemsGeneratorBoss itemsGeneratorBoss) {
  Global::screensManager->awakeBossScreen->Init(*_cameraController, *_awakeTarget, *_player,
                                                itemsGeneratorBoss.Boss);
  // The boss position sets the extent of the road, so the road can only be generated once the boss
  // is placed.
  _road->Generate(itemsGeneratorBoss.PosZ);
  // The camera's z follows the boss: for a boss at 200 it is 200 - 16 = 184.
  _awakeBossTarget = CameraTarget({3, 11, itemsGeneratorBoss.PosZ - kAwakeBossDistance}, {30, -15, 0},
                                  &_player->gameObject(), 30, {0, 0, 0});
  _cameraController->ChangeTarget(_awakeBossTarget, false, kCameraMoveSeconds, {});
}

void GameManager::OnWeaponChanged(WeaponChange weaponChange) {
  _player->RotateKnife();
  if (weaponChange.IsChanged) return;
  // MaxProgress reads the saved weapon level again, so the bar restarts at 0 with the maximum for
  // the level stored now.
  _takeProgress->SetProgress(0, MaxProgress());
  _epicNotificationAnim->Anim(weaponChange.Name, {});
}

// The event name carries the stored level unchanged, so a stored 0 is sent as "Level_0".
void GameManager::SendProgression(engine::ProgressionStatus status) {
  const int level = SavedProgress(services().store()).Level();
  services().analytics().ProgressionEvent(status, "Level_" + std::to_string(level), std::nullopt);
}

}  // namespace game
