#pragma once

#include <array>

#include "scene/looks/IngredientLooks.h"
#include "scene/looks/LookParts.h"

namespace scene {

// Builds one fruit or vegetable under its look, standing from y = 0 with its front towards −z.
using IngredientShape = void (*)(const Parts& look);
using IngredientShapes = std::array<IngredientShape, kIngredientLookCount>;

// Both lists follow this order.
inline constexpr std::array<const char*, kIngredientLookCount> kIngredientNames = {
    "tomato",   "orange",      "lemon", "apple",    "watermelon", "banana",   "carrot",   "cucumber",
    "eggplant", "bell pepper", "onion", "mushroom", "strawberry", "corn cob", "broccoli",
};

const IngredientShapes& WholeIngredientShapes();
// Halves showing their cut faces, or slices beside what is left.
const IngredientShapes& CutIngredientShapes();

}  // namespace scene
