/*
 * Flattens an object tree into a list of parts expressed in the root's space, sharing the
 * renderers' materials instead of copying them.
 */
#include "engine/render/Model.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector3 Divide(Vector3 value, Vector3 by) {
  // An axis scaled to zero yields 0 rather than infinity or NaN.
  auto safe = [](float v, float b) { return b == 0 ? 0.0f : v / b; };
  return {safe(value.x, by.x), safe(value.y, by.y), safe(value.z, by.z)};
}
}  // namespace

std::shared_ptr<const Model> Model::Flatten(const GameObject& root) {
  auto model = std::make_shared<Model>();
  const Transform& origin = root.transform();
  const Quaternion toLocal = Inverse(origin.rotation());
  for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
    const Transform& place = renderer->transform();
    // Scale is taken relative to the root: a part at world scale 3 under a root at 2 stores 1.5.
    model->parts.push_back({renderer->mesh, origin.InverseTransformPoint(place.position()),
                            (toLocal * place.rotation()).Normalized(),
                            Divide(place.lossyScale(), origin.lossyScale()), renderer->sharedMaterial(),
                            renderer->castShadow});
  }
  return model;
}

}  // namespace engine
