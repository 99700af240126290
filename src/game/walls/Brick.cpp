/*
 * Passes a wall's material on to the trigger object and later turns that object's body loose with
 * an explosion force.
 */
#include "game/walls/Brick.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "game/walls/BrickTrigger.h"

namespace game {

namespace {
constexpr float kExplosionForce = 300;
constexpr float kExplosionRadius = 50;
}  // namespace

void Brick::Init(game::Wall& wall, std::shared_ptr<engine::Material> material) {
  _wall = &wall;
  _brickTrigger->Init(*this, std::move(material));
}

void Brick::Explode(engine::Vector3 explodePos) {
  _brickTrigger->gameObject().SetTag("Untagged");
  engine::Rigidbody& body = *_brickTrigger->Rigidbody();
  // Must come before the force, as a kinematic body does not respond to forces.
  body.SetIsKinematic(false);
  body.AddExplosionForce(kExplosionForce, explodePos, kExplosionRadius);
}

}  // namespace game
