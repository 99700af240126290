#include "game/ui/MoveController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"

namespace game {

namespace {
// A finger sweep across the whole canvas width moves the runner 11.25 world units.
constexpr float kTravelPerCanvas = 7.5f;
constexpr float kTravelBoost = 1.5f;
// The runner's lateral band reaches this far either side of the road's centre.
constexpr float kBandHalfWidth = 2.0f;
// Canvas width per window pixel at which a drag from the window's centre to its edge, half its
// width, moves the runner from the road's centre to the band's edge.
constexpr float kEdgeReachWidthPerPixel = kTravelPerCanvas * kTravelBoost / (2 * kBandHalfWidth);
}  // namespace

void MoveController::Init(PlayerMover& playerMover, GameStartAction gameStartAction) {
  _playerMover = &playerMover;
  _gameStartAction = std::move(gameStartAction);
}

bool MoveController::IsInputOpen() const {
  const StopMoveType reason = _playerMover->StopMoveType();
  return reason != StopMoveType::AwakeAnim && reason != StopMoveType::GameEnd;
}

void MoveController::OnPointerDown(engine::PointerEventData& eventData) {
  // Counted before the input check, so that an ignored press still balances its release.
  _downCount += 1;
  if (_downCount > 1) return;
  if (!IsInputOpen()) return;
  if (_gameStartAction) {
    const engine::PointerEventData* pressRecord = &eventData;
    _gameStartAction([this, pressRecord] { RealStart(*pressRecord); });
  }
  _gameStartAction = nullptr;
  if (_isRealStarted) Move(eventData.position.x);
}

void MoveController::RealStart(const engine::PointerEventData& pressRecord) {
  if (_isRealStarted) return;
  _isRealStarted = true;
  Move(pressRecord.position.x);
}

void MoveController::Move(float x) {
  _downPosX = x;
  _movePosTemp = _playerMover->GetMovePosX();
  // The start callback may run after the finger has lifted; the anchor is then set without
  // starting the runner.
  if (_downCount > 0) _playerMover->StartMove();
}

void MoveController::OnDrag(engine::PointerEventData& eventData) {
  if (_downCount > 1 || !_isRealStarted) return;
  _dragPosX = eventData.position.x;
  if (_downCount > 0) _playerMover->StartMove();
  const float canvasSizeX = Global::screensManager->canvasSizeX;
  // Until the screens manager has measured its canvas there is no scale for the travel.
  if (canvasSizeX <= 0) return;
  const float width = SteeringWidth(canvasSizeX, static_cast<float>(services().screen().width));
  _playerMover->SetMovePosX(_movePosTemp + (_dragPosX - _downPosX) * kTravelPerCanvas / width * kTravelBoost);
}

// The canvas keeps the finger's travel per world unit the same in pixels in every portrait
// window, so below 384 pixels the road's edges would be out of the finger's reach.
float MoveController::SteeringWidth(float canvasSizeX, float screenWidth) {
  if (screenWidth <= 0) return canvasSizeX;
  return std::min(canvasSizeX, screenWidth * kEdgeReachWidthPerPixel);
}

void MoveController::OnPointerUp(engine::PointerEventData&) {
  _downCount -= 1;
  if (_downCount > 0) return;
  if (IsInputOpen()) _playerMover->StopMove(StopMoveType::FingerUp);
}

}  // namespace game
