#pragma once

#include <string_view>

#include "scene/looks/Palette.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

inline constexpr int kIngredientLookCount = 15;
inline constexpr int kIngredientVariantCount = 3;

// The models of one ingredient template: an object "model" under parent holding "look 0" …
// "look 14", each a different fruit or vegetable about 0.5–0.6 across standing on the road from
// y = 0 and facing −z. Only look 0 is active; the game shows exactly one. The variants arrange
// every look differently: 0 whole, 1 cut open (halves or slices), 2 a pair of small ones.
// Returns the "model" object. Throws std::invalid_argument for a variant outside 0 … 2.
engine::GameObject& BuildIngredientLooks(engine::Scene& scene, engine::GameObject& parent, int variant);

// What a slice of each look shows: its skin, the cut face and the juice it splashes.
struct IngredientJuice {
  Paint skin;
  Paint flesh;
  Paint juice;
};

// The juice of look 0 … 14, in the order of the looks; throws std::out_of_range for another.
const IngredientJuice& JuiceOf(int look);
// The look a model object built here stands for ("look 7" is 7), or -1 for any other name.
int LookIndexOf(std::string_view objectName);

}  // namespace scene
