#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/anim/MoveType.h"
#include "game/items/Item.h"
#include "game/walls/WallType.h"

namespace game {

class Brick;

// A wall that lays itself out of bricks in a running bond when it is placed, and that the
// runner in fire mode blows apart, once, with a single explosion.
class Wall : public engine::Behaviour<Wall, Item> {
 public:
  // Every brick of the wall in the order of creation; the scene data may list some of its own.
  engine::RefList<Brick> _bricksList{this};

  game::MoveType MoveType() const { return _moveType; }
  void SetMoveType(game::MoveType moveType) { _moveType = moveType; }

  // Stores the layout and builds the bricks at once: horizontalLength bricks in even rows,
  // one fewer in odd rows.
  game::WallType WallType() const { return _wallType; }

  void Init(game::WallType wallType, int horizontalLength, int verticalLength);
  void Generate();
  // Frees every brick and flings it away from just in front of the touched brick; only the
  // first call counts.
  void Explode(Brick& triggerBrick);

 private:
  void GenerateRow(int row);

  game::MoveType _moveType = game::MoveType::None;
  bool _isExploded = false;
  game::WallType _wallType = game::WallType::Simple;
  std::int32_t _horizontalLength = 0;
  std::int32_t _verticalLength = 0;
};

}  // namespace game
