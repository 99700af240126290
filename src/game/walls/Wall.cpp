/*
 * Lays a wall row by row from random brick prefabs and materials, and later blows all of it apart.
 * Init stores the type and size before generating, since the rows read them. Each brick laid is
 * parented to the wall, told which wall it belongs to and kept in the list that the explosion
 * walks.
 */
#include "game/walls/Wall.h"

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/managers/Global.h"
#include "game/managers/PrefabsManager.h"
#include "game/walls/Brick.h"

namespace game {

namespace {

constexpr float kBrickPitch = 0.51f;
constexpr float kRowHeight = 0.14f;
constexpr float kBottomRowY = 0.065f;
constexpr float kBondShift = 0.25f;
constexpr float kDepthJitter = 0.015f;
// The explosion goes off this far in front of the touched brick, towards the runner.
constexpr float kExplosionLead = 1;

// The list must not be empty, as there would be no element to refer to.
template <class T>
const T& PickFrom(engine::Random& random, const std::vector<T>& list) {
  return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void Wall::Init(game::WallType wallType, int horizontalLength, int verticalLength) {
  _wallType = wallType;
  _horizontalLength = horizontalLength;
  _verticalLength = verticalLength;
  Generate();
}

void Wall::Generate() {
  for (int row = 0; row < _verticalLength; ++row) GenerateRow(row);
}

void Wall::GenerateRow(int row) {
  const bool odd = row % 2 == 1;
  const int count = _horizontalLength - (odd ? 1 : 0);
  // A wall one brick wide has nothing to lay in its odd rows.
  if (count < 1) return;
  const float y = static_cast<float>(row) * kRowHeight + kBottomRowY;
  // Odd rows sit half a brick over, in a running bond.
  const float shift = odd ? kBondShift : 0;
  const PrefabsManager& prefabs = *Global::prefabsManager;
  const auto& materials = _wallType == game::WallType::FinishScore
                              ? prefabs.finishScoreWallBricksMaterialsList
                              : prefabs.simpleWallBricksMaterialsList;
  engine::Random& random = this->random();
  for (int j = 0; j < count; ++j) {
    // With a length of 4, even rows take offsets -2 to 1 and stand at x = -0.77, -0.26, 0.25 and
    // 0.76. Odd rows take -1 to 1, where the shift cancels the added 0.25, and stand at -0.51, 0
    // and 0.51, over the joints.
    const int offset = j - count / 2;
    // Drawn in this order, z first, so a seed lays the same wall.
    const float z = random.Range(-kDepthJitter, kDepthJitter);
    const Brick& chosen = *PickFrom(random, prefabs.bricksPrefabsList);
    engine::GameObject& copy = scene().Instantiate(chosen.gameObject(), &transform());
    copy.transform().SetLocalPosition({static_cast<float>(offset) * kBrickPitch - shift + kBondShift, y, z});
    Brick& brick = *copy.GetComponent<Brick>();
    brick.Init(*this, PickFrom(random, materials));
    // A brick left out of this list would stay standing when the wall explodes.
    _bricksList.push_back(&brick);
  }
}

void Wall::Explode(Brick& triggerBrick) {
  if (_isExploded) return;
  // Set before the bricks are freed, so that touching further bricks of this wall adds no second
  // blast.
  _isExploded = true;
  const engine::Vector3 touched = triggerBrick.transform().position();
  // All bricks share this one centre: a touch at z = 40 puts it at z = 39, which pushes them
  // onwards along z.
  const engine::Vector3 centre{touched.x, touched.y, touched.z - kExplosionLead};
  for (Brick* brick : _bricksList) brick->Explode(centre);
}

}  // namespace game
