#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cameras/CameraTarget.h"
#include "game/items/ItemsGeneratorBoss.h"
#include "game/player/GameEndType.h"
#include "game/player/WeaponChange.h"

namespace engine {
enum class ProgressionStatus;
}

namespace game {

class Combo;
class EpicNotificationAnim;
class ItemsGenerator;
class MainCamera;
class MoveController;
class Player;
class Road;
class TakeProgress;

// Turns the loaded level scene into a playable level: at its creation it wires the runner, the
// combo meter, the weapon bar, the steering and the generator together and has the whole level
// built; from then on it only reacts to their callbacks. Every level is a fresh load of the
// scene, so nothing of one level outlives it but the settings store.
class GameManager : public engine::Behaviour<GameManager> {
 public:
  engine::Ref<MainCamera> _cameraController{this};
  engine::Ref<Player> _player{this};
  engine::Ref<MoveController> _moveController{this};
  engine::Ref<ItemsGenerator> _itemsGenerator{this};
  engine::Ref<Road> _road{this};
  engine::Ref<Combo> _combo{this};
  engine::Ref<TakeProgress> _takeProgress{this};
  engine::Ref<EpicNotificationAnim> _epicNotificationAnim{this};

  // The wiring; the level is complete and the intro on screen when it returns.
  void Init();
  // The weapon bar's maximum for the saved weapon level.
  std::int32_t MaxProgress() const;
  static std::int32_t Fibonachi(int index);

  // The callbacks Init hands out.
  void OnProgressFull();
  void OnProgressChanged(std::int32_t progress);
  void OnComboFull(bool isFull);
  void OnLevelEnd(GameEndType gameEndType);
  void OnGameStart(std::function<void()> realGameStartAction);
  void OnBossGenerated(ItemsGeneratorBoss itemsGeneratorBoss);
  void OnWeaponChanged(WeaponChange weaponChange);

 private:
  void Awake() override;
  void Start() override;

  // Both ends of a run against a wall, before the win or the loss is told apart.
  void EndRun();
  void SendProgression(engine::ProgressionStatus status);

  std::optional<CameraTarget> _awakeBossTarget;
  std::optional<CameraTarget> _awakeTarget;
  std::optional<CameraTarget> _startTarget;
  std::optional<CameraTarget> _finishTarget;
};

}  // namespace game
