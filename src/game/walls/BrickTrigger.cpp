/*
 * Gives the brick's root access to the body and renderer on this object. Awake caches both and
 * must run before Init, which uses the renderer at once.
 */
#include "game/walls/BrickTrigger.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/walls/Brick.h"

namespace game {

void BrickTrigger::Awake() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  _meshRenderer = GetComponent<engine::MeshRenderer>();
}

void BrickTrigger::Init(game::Brick& brick, std::shared_ptr<engine::Material> material) {
  _brick = &brick;
  _meshRenderer->SetSharedMaterial(std::move(material));
}

void BrickTrigger::OnTriggerEnter(engine::Collider& other) {
  // Removes the brick's root, and this object with it; _brick must have been set by Init.
  if (other.gameObject().CompareTag("BottomDestroyer")) scene().Destroy(_brick->gameObject());
}

}  // namespace game
