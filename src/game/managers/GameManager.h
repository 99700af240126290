#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/Component.h"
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
  MainCamera* _cameraController = nullptr;
  Player* _player = nullptr;
  MoveController* _moveController = nullptr;
  ItemsGenerator* _itemsGenerator = nullptr;
  Road* _road = nullptr;
  Combo* _combo = nullptr;
  TakeProgress* _takeProgress = nullptr;
  EpicNotificationAnim* _epicNotificationAnim = nullptr;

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
  void OnCloned(const engine::CloneMap& map) override;

  // Both ends of a run against a wall, before the win or the loss is told apart.
  void EndRun();
  void SendProgression(engine::ProgressionStatus status);

  std::optional<CameraTarget> _awakeBossTarget;
  std::optional<CameraTarget> _awakeTarget;
  std::optional<CameraTarget> _startTarget;
  std::optional<CameraTarget> _finishTarget;
};

}  // namespace game
