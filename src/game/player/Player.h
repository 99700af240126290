#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/player/GameEndType.h"
#include "game/player/WeaponChange.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class Boss;
class BrickTrigger;
class Combo;
class Item;
class MainCamera;
class PlayerMover;
class RotationAnim;
class TakeProgress;
class Weapon;

// The runner: decides what every contact with the level means (a slice, a brick, the finish,
// the boss), keeps the knife spinning, yaws the runner with its lateral position, shows the
// current weapon and reports the end of a run through its callback. At the boss it ends the
// level itself with a slow-motion finale.
class Player : public engine::Behaviour<Player> {
 public:
  using LevelEndEvent = std::function<void(GameEndType)>;
  using WeaponChangeEvent = std::function<void(WeaponChange)>;

  engine::Ref<RotationAnim> _rotationAnim{this};
  // Its object is on only in fire mode.
  engine::Ref<engine::ParticleSystem> _fireParticelSystem{this};
  engine::Ref<engine::ParticleSystem> _gameOverParticelSystem{this};
  engine::Ref<engine::ParticleSystem> _hitParticelSystem{this};
  // In the order they are unlocked.
  engine::RefList<Weapon> _weaponsList{this};

  void Init(Combo& combo, TakeProgress& takeProgress, MainCamera& cameraController,
            LevelEndEvent levelEndEvent);
  void SetFire(bool isFire);
  // Shows the current weapon only; an index outside the list hides them all.
  void SetWeapon();
  // The weapon shown, or none while a saved index outside the list hides them all.
  const Weapon* CurrentWeapon() const;
  // One weapon up or down, kept within the list and saved.
  void ChangeWeapon(bool isAdd, WeaponChangeEvent onChangeWithIsMax);
  // Spins the knife for the mode and the side of the road; a run lost to a brick keeps it still.
  void RotateKnife();
  // Yaws the runner 10 degrees per world unit of lateral offset.
  void RotateKnifeY();
  void SetMoveSpeed(float speed);
  PlayerMover* MoveControllable() const { return _playerMover; }

  void OnTriggerItem(Item& item);
  // The boss finale, in real time: a slow-motion moment, the confetti, then onCompleted.
  engine::Routine SlowdownTime(Boss& boss, std::function<void()> onCompleted);

 private:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void OnTriggerBrick(BrickTrigger& brickTrigger);
  void OnTriggerFinish(const engine::GameObject& finish);
  void OnTriggerBoss(Boss& boss);
  void ShowBossWin();
  void FollowRoadSide();

  PlayerMover* _playerMover = nullptr;
  MainCamera* _cameraController = nullptr;
  Combo* _combo = nullptr;
  TakeProgress* _takeProgress = nullptr;
  std::int32_t _lastItemIndex = 0;
  LevelEndEvent _levelEndEvent;
  bool _isGameOver = false;
  bool _isGameWin = false;
  bool _isRunEnded = false;
  bool _isLeftRotation = true;
  bool _isFire = false;
  std::int32_t _currentWeaponIndex = 0;
};

}  // namespace game
