#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class PlayerMover;

// The play area of the play screen: turns presses, drags and releases into motion of the
// runner. The runner advances only while a finger is held; the first accepted touch of a level
// only hands the game manager a start callback, and steering begins once it calls it back.
// While two or more fingers are held, only the first one's press counts and drags are ignored.
class MoveController : public engine::Behaviour<MoveController>,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IDragHandler {
 public:
  using StartCallback = std::function<void()>;
  using GameStartAction = std::function<void(StartCallback)>;

  void Init(PlayerMover& playerMover, GameStartAction gameStartAction);

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;

  // Anchors the steering: finger travel from x moves the runner from where it is now.
  void Move(float x);

  // The width the finger's travel is measured against: the canvas's, or less in a window too
  // narrow for a drag from its centre to either edge to reach the road's edge with it.
  static float SteeringWidth(float canvasSizeX, float screenWidth);

 private:
  // The start callback reads the press record when it runs, not at the press: the event
  // system updates that record in place while the finger moves.
  void RealStart(const engine::PointerEventData& pressRecord);
  bool IsInputOpen() const;

  PlayerMover* _playerMover = nullptr;
  GameStartAction _gameStartAction;
  std::int32_t _downCount = 0;
  float _movePosTemp = 0;
  float _downPosX = 0;
  float _dragPosX = 0;
  bool _isRealStarted = false;
};

}  // namespace game
