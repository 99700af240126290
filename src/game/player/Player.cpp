/*
 * Turns trigger contacts and the runner's lateral position into effects, combo progress and the
 * end of a run. Contacts are sorted by tag; sliced items feed the combo, and the combo's state
 * then decides whether a brick is smashed or ends the run. Crossing the finish sets a flag that
 * makes a later fatal brick count as a win. The boss takes a separate path, a coroutine that shows
 * the win screen itself. Init must come before any contact or mode change, since it supplies the
 * objects they use.
 */
#include "game/player/Player.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/ParticleSystem.h"
#include "game/anim/RotationAnim.h"
#include "game/cameras/MainCamera.h"
#include "game/finish/FinishTargetCircle.h"
#include "game/finish/TargetFinish.h"
#include "game/items/Boss.h"
#include "game/items/BossTrigger.h"
#include "game/items/Ingredient.h"
#include "game/items/Item.h"
#include "game/managers/Global.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SavedProgress.h"
#include "game/managers/ScreensManager.h"
#include "game/managers/SoundsManager.h"
#include "game/managers/VibrationsManager.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/player/Weapon.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/ComboShowState.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/walls/Brick.h"
#include "game/walls/BrickTrigger.h"
#include "game/walls/Wall.h"

namespace game {

namespace {
constexpr float kFireSpeed = 8.0f;
constexpr float kNormalSpeed = 4.0f;
// Knife spin in degrees per physics tick.
constexpr float kFireSpin = 20.0f;
constexpr float kNormalSpin = 5.0f;
constexpr float kYawPerUnit = 10.0f;
// In fire mode a hit ignores combo progress and uses the top of each manager's clamp: 2 for
// vibration, 1 for volume.
constexpr float kFireHitAmplitude = 2.0f;
constexpr float kFireHitVolume = 1.0f;
constexpr float kBrickShakeSeconds = 0.5f;
constexpr float kBossShakeSeconds = 0.3f;
constexpr float kShakeIntensity = 0.1f;
// The boss finale, in real seconds: a beat, the slow motion, then the cheering before the screen.
constexpr float kBeforeSlowdownSeconds = 0.2f;
constexpr float kSlowdownSeconds = 1.8f;
constexpr float kSlowTimeScale = 0.1f;
constexpr float kAfterSlowdownSeconds = 1.0f;
}  // namespace

void Player::Init(Combo& combo, TakeProgress& takeProgress, MainCamera& cameraController,
                  LevelEndEvent levelEndEvent) {
  // Fetched first because SetFire below already writes the speed to it. The objects passed by
  // reference are kept as plain pointers and must outlive their use here.
  _playerMover = GetComponent<PlayerMover>();
  _combo = &combo;
  _takeProgress = &takeProgress;
  _levelEndEvent = std::move(levelEndEvent);
  _cameraController = &cameraController;
  SetFire(false);
  _currentWeaponIndex = SavedProgress(services().store()).WeaponLevel();
  SetWeapon();
}

void Player::SetFire(bool isFire) {
  // Stored before RotateKnife, which reads it to pick the spin.
  _isFire = isFire;
  RotateKnife();
  _fireParticelSystem->gameObject().SetActive(isFire);
  _playerMover->SetMoveSpeed(isFire ? kFireSpeed : kNormalSpeed);
}

void Player::SetWeapon() {
  for (std::size_t i = 0; i < _weaponsList.size(); ++i) {
    // Compared as signed numbers, so a negative index matches no weapon.
    _weaponsList[i]->gameObject().SetActive(static_cast<std::int32_t>(i) == _currentWeaponIndex);
  }
}

const Weapon* Player::CurrentWeapon() const {
  if (_currentWeaponIndex < 0 || static_cast<std::size_t>(_currentWeaponIndex) >= _weaponsList.size())
    return nullptr;
  return _weaponsList[static_cast<std::size_t>(_currentWeaponIndex)];
}

void Player::ChangeWeapon(bool isAdd, WeaponChangeEvent onChangeWithIsMax) {
  // In 64 bits: a saved index may sit at either end of the 32-bit range.
  const std::int64_t wanted = static_cast<std::int64_t>(_currentWeaponIndex) + (isAdd ? 1 : -1);
  const auto count = static_cast<std::int32_t>(_weaponsList.size());
  // Limited to 32 bits first, then to the list: with three weapons, 2 + 1 = 3 comes back to 2, and
  // 0 - 1 comes back to 0.
  _currentWeaponIndex = engine::Mathf::ClampToInt32(wanted);
  if (_currentWeaponIndex < 0) _currentWeaponIndex = 0;
  if (_currentWeaponIndex >= count) _currentWeaponIndex = count - 1;
  services().store().SetInt(PrefsKeys::WEAPON_LEVEL, _currentWeaponIndex);
  SetWeapon();
  // By now the index is saved and the model switched, so the callback sees the new state; without
  // a callback both still happen.
  if (!onChangeWithIsMax) return;
  const Weapon* weapon = CurrentWeapon();
  onChangeWithIsMax(WeaponChange(_currentWeaponIndex >= count, weapon ? weapon->Name() : std::string()));
}

void Player::RotateKnife() {
  // Side changes are still followed every frame after a loss; without this guard the next one
  // would restart the knife that OnTriggerBrick stopped.
  if (_isGameOver) return;
  const float spin = _isFire ? kFireSpin : kNormalSpin;
  _rotationAnim->StartAnim({0, 0, _isLeftRotation ? -spin : spin});
}

void Player::RotateKnifeY() {
  const engine::Vector3 angles = transform().eulerAngles();
  // Just the yaw is replaced: x = 1.5 gives 15 degrees, x = -2 gives -20.
  transform().SetEulerAngles({angles.x, kYawPerUnit * transform().position().x, angles.z});
}

void Player::SetMoveSpeed(float speed) { _playerMover->SetMoveSpeed(speed); }

void Player::Update() {
  FollowRoadSide();
  RotateKnifeY();
}

// x = 0 counts as the left half.
void Player::FollowRoadSide() {
  // The flag limits the restart to an actual change of side, so the spin is not started anew every
  // frame.
  const float x = transform().position().x;
  if (x <= 0 && !_isLeftRotation) {
    _isLeftRotation = true;
    RotateKnife();
  } else if (x > 0 && _isLeftRotation) {
    _isLeftRotation = false;
    RotateKnife();
  }
}

void Player::OnTriggerEnter(engine::Collider& other) {
  // A tag is a promise: an object tagged as ingredient, brick trigger or boss must carry the
  // matching component, which is dereferenced directly. Other tags are ignored.
  engine::GameObject& object = other.gameObject();
  if (object.CompareTag("Ingredient")) {
    OnTriggerItem(*object.GetComponent<Item>());
  } else if (object.CompareTag("BrickTrigger")) {
    OnTriggerBrick(*object.GetComponent<BrickTrigger>());
  } else if (object.CompareTag("Finish")) {
    OnTriggerFinish(object);
  } else if (object.CompareTag("Boss")) {
    OnTriggerBoss(*object.GetComponent<BossTrigger>()->Boss());
  }
}

void Player::OnTriggerItem(Item& item) {
  // Steering off a sliced ingredient and back on in the two seconds before it goes is no slice.
  auto* ingredient = dynamic_cast<Ingredient*>(&item);
  if (ingredient && ingredient->IsSliced()) return;
  // The combo grows while indices follow one another without a gap; taking 3 right after 1 breaks
  // it.
  if (_lastItemIndex + 1 == item.ItemIndex()) {
    _combo->AddCoinsCount(1);
    _combo->AddComboCount();
  } else {
    _combo->RemoveComboCount();
  }
  // After the last item of a group the index goes back to -1, so index 0 of the next group
  // continues the chain (-1 + 1 = 0).
  _lastItemIndex = item.ItemIndex() == item.MaxGroupIndex() ? -1 : item.ItemIndex();
  _combo->AddProgress();
  _takeProgress->AddProgress();
  // Read after the combo has been updated, so this item's own contribution already counts.
  const bool fire = _combo->ComboShowState() == ComboShowState::Fire;
  Global::vibrationsManager->PlayHitVibration(fire ? kFireHitAmplitude : _combo->Progress());
  Global::soundsManager->PlayHitSound(fire ? kFireHitVolume : _combo->Progress());
  if (ingredient) ingredient->Destroy();
}

void Player::OnTriggerBrick(BrickTrigger& brickTrigger) {
  // Asks the combo rather than _isFire, which just picks the spin. This branch leaves the run
  // open, so further walls can be smashed.
  if (_combo->ComboShowState() == ComboShowState::Fire) {
    Brick& brick = *brickTrigger.Brick();
    brick.Wall()->Explode(brick);
    _hitParticelSystem->Play();
    Global::soundsManager->PlayWallHitSound();
    Global::vibrationsManager->PlayWallHitVibration();
    _cameraController->ShakeCamera(kBrickShakeSeconds, kShakeIntensity, {});
    return;
  }
  // A wall is touched brick by brick, several in one step: the run ends at the first of them,
  // and the rest must not report the end again (analytics, sounds and screens would repeat).
  if (_isRunEnded) return;
  _isRunEnded = true;
  _rotationAnim->Stop();
  // The finish was crossed earlier, so the same contact is a win: no game-over particles, and
  // _isGameOver stays false.
  if (_isGameWin) {
    engine::InvokeIfSet(_levelEndEvent, GameEndType::GameWin);
    return;
  }
  // Set before the callback, so that a mode change made from there cannot set the knife spinning
  // again.
  _isGameOver = true;
  _gameOverParticelSystem->Play();
  engine::InvokeIfSet(_levelEndEvent, GameEndType::GameOver);
}

void Player::OnTriggerFinish(const engine::GameObject& finish) {
  // The run is not closed here: _isRunEnded stays false, so the callback can receive Finish now
  // and GameWin at a later brick.
  _isGameWin = true;
  engine::InvokeIfSet(_levelEndEvent, GameEndType::Finish);
  const auto* circle = finish.GetComponent<FinishTargetCircle>();
  if (circle && circle->TargetFinish()) circle->TargetFinish()->StartAnim();
}

void Player::OnTriggerBoss(Boss& boss) {
  // GameEnd also shuts out touches, so the runner cannot be started or steered by finger during
  // the finale.
  _playerMover->StopMove(StopMoveType::GameEnd);
  Global::soundsManager->StopBgMusic();
  _combo->Hide(true, {});
  SetFire(false);
  _hitParticelSystem->Play();
  Global::soundsManager->PlayWallHitSound();
  Global::vibrationsManager->PlayWallHitVibration();
  _cameraController->ShakeCamera(kBossShakeSeconds, kShakeIntensity, {});
  boss.Death();
  StartCoroutine(SlowdownTime(boss, [this] { ShowBossWin(); }));
}

void Player::ShowBossWin() {
  // The level-end callback is not invoked on the boss path, so the completion is reported and the
  // screens are swapped here.
  const int level = SavedProgress(services().store()).Level();
  services().analytics().ProgressionEvent(engine::ProgressionStatus::Complete, "Level_" + std::to_string(level),
                                          std::optional<int>(0));
  Global::screensManager->gameWinScreen->Show(true, {});
  Global::screensManager->gamePlayScreen->Hide(true, {});
}

engine::Routine Player::SlowdownTime(Boss& boss, std::function<void()> onCompleted) {
  // Real-time waits keep their length under the slowed clock; 1.8 s of game time at scale 0.1
  // would last 18 s. Counted from the hit, slow motion starts at 0.2 s, confetti and normal speed
  // come at 2.0 s, and onCompleted runs at 3.0 s. The boss is held by reference and must exist
  // until the confetti.
  co_await engine::WaitForSecondsRealtime{kBeforeSlowdownSeconds};
  time().SetTimeScale(kSlowTimeScale);
  co_await engine::WaitForSecondsRealtime{kSlowdownSeconds};
  boss.PlayConfetties();
  Global::soundsManager->PlayApplauseSound();
  time().SetTimeScale(1.0f);
  co_await engine::WaitForSecondsRealtime{kAfterSlowdownSeconds};
  engine::InvokeIfSet(onCompleted);
}

}  // namespace game
