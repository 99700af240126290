/*
 * Switches the listed meadow parts off on enabling; nothing here switches them back on.
 */
#include "scene/MeadowCover.h"

#include "engine/core/GameObject.h"

namespace scene {

void MeadowCover::OnEnable() {
  for (engine::GameObject* part : covered) part->SetActive(false);
}

}  // namespace scene
