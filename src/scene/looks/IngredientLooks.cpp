#include "scene/looks/IngredientLooks.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/IngredientShapes.h"

namespace scene {
namespace {

// A bigger one behind and a smaller one in front, turned differently so they do not look copied.
void Pair(const Parts& look, IngredientShape shape) {
  shape(look.Group("left", {{-0.14f, 0, 0.05f}, {0, -25, 0}, 0.56f}));
  shape(look.Group("right", {{0.15f, 0, -0.07f}, {0, 20, 0}, 0.5f}));
}

void BuildLook(const Parts& look, std::size_t index, int variant) {
  const IngredientShape whole = WholeIngredientShapes()[index];
  if (variant == 0) {
    whole(look);
  } else if (variant == 1) {
    CutIngredientShapes()[index](look);
  } else {
    Pair(look, whole);
  }
}

}  // namespace

engine::GameObject& BuildIngredientLooks(engine::Scene&, engine::GameObject& parent, int variant) {
  if (variant < 0 || variant >= kIngredientVariantCount) {
    throw std::invalid_argument("ingredient looks: variant " + std::to_string(variant) +
                                " is not one of 0 to " + std::to_string(kIngredientVariantCount - 1));
  }
  const Parts model = Parts(parent).Group("model");
  for (std::size_t index = 0; index < kIngredientNames.size(); ++index) {
    const Parts look = model.Group("look " + std::to_string(index));
    BuildLook(look.Group(kIngredientNames[index]), index, variant);
    look.root().SetActive(index == 0);
  }
  return model.root();
}

}  // namespace scene
