#include "engine/core/CloneMap.h"

namespace engine {

GameObject* CloneMap::Map(const GameObject* original) const {
  if (!original) return nullptr;
  // Copied trees are small (a template and its parts), so a scan beats building an index.
  for (std::size_t i = 0; i < originals_.size(); ++i) {
    if (originals_[i] == original) return copies_[i];
  }
  return const_cast<GameObject*>(original);
}

Transform* CloneMap::Map(const Transform* original) const {
  if (!original) return nullptr;
  return &Map(&original->gameObject())->transform();
}

}  // namespace engine
