/*
 * Adds one box part straight under the given parent, with no group between, and returns that
 * part's object.
 */
#include "scene/looks/BrickLooks.h"

#include "engine/core/GameObject.h"
#include "scene/looks/LookParts.h"

namespace scene {

engine::GameObject& BuildBrickLook(engine::Scene& scene, engine::GameObject& parent) {
  const Parts parts(parent);
  return parts.Add("brick", {Mesh::Box, {}, kBrickSize}, Palette::Of(scene).obstacleBricks().front());
}

}  // namespace scene
