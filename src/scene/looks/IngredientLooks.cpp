/*
 * Builds the fifteen ingredient models in one of three arrangements and answers questions about
 * them afterwards. One index ties it all together: it picks the shape, the ingredient's name and
 * the juice colours, and it is written into the object's name, from which LookIndexOf reads it
 * back for use with JuiceOf.
 */
#include "scene/looks/IngredientLooks.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/IngredientShapes.h"

namespace scene {
namespace {

// Used both to name the looks and to parse them, so the two stay in step; the trailing space
// belongs to it.
constexpr std::string_view kLookPrefix = "look ";

// Rows must follow the order of kIngredientNames. A missing row would still compile, leaving the
// last entries zero-initialised.
constexpr std::array<IngredientJuice, kIngredientLookCount> kJuices = {{
    {Paint::Tomato, Paint::TomatoFlesh, Paint::SeedYellow},
    {Paint::Orange, Paint::OrangeFlesh, Paint::Pith},
    {Paint::Lemon, Paint::LemonFlesh, Paint::Pith},
    {Paint::Apple, Paint::AppleFlesh, Paint::LemonFlesh},
    {Paint::WatermelonRind, Paint::WatermelonFlesh, Paint::SeedBlack},
    {Paint::Banana, Paint::BananaFlesh, Paint::LemonFlesh},
    {Paint::Carrot, Paint::CarrotCore, Paint::OrangeFlesh},
    {Paint::Cucumber, Paint::CucumberFlesh, Paint::SeedYellow},
    {Paint::Eggplant, Paint::EggplantFlesh, Paint::Leaf},
    {Paint::Pepper, Paint::PepperFlesh, Paint::SeedYellow},
    {Paint::Onion, Paint::OnionFlesh, Paint::Pith},
    {Paint::MushroomCap, Paint::MushroomStem, Paint::StemBrown},
    {Paint::Strawberry, Paint::StrawberryFlesh, Paint::SeedYellow},
    {Paint::Corn, Paint::CornHusk, Paint::SeedYellow},
    {Paint::Broccoli, Paint::BroccoliStalk, Paint::Leaf},
}};

// A bigger one behind and a smaller one in front, turned differently so they do not look copied.
void Pair(const Parts& look, IngredientShape shape) {
  // Both groups stay at y = 0, so shrinking the shapes keeps them standing on the road.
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
  // Checked before anything is added, so a bad variant leaves the parent untouched; BuildLook
  // relies on it, as it treats every value but 0 and 1 as a pair.
  if (variant < 0 || variant >= kIngredientVariantCount) {
    throw std::invalid_argument("ingredient looks: variant " + std::to_string(variant) +
                                " is not one of 0 to " + std::to_string(kIngredientVariantCount - 1));
  }
  const Parts model = Parts(parent).Group("model");
  for (std::size_t index = 0; index < kIngredientNames.size(); ++index) {
    const Parts look = model.Group(std::string(kLookPrefix) + std::to_string(index));
    BuildLook(look.Group(kIngredientNames[index]), index, variant);
    look.root().SetActive(index == 0);
  }
  return model.root();
}

const IngredientJuice& JuiceOf(int look) {
  if (look < 0 || look >= kIngredientLookCount) {
    throw std::out_of_range("ingredient looks: no look " + std::to_string(look) + " to cut");
  }
  // The reference points into a constant table and stays valid for the whole run.
  return kJuices[static_cast<std::size_t>(look)];
}

int LookIndexOf(std::string_view objectName) {
  if (!objectName.starts_with(kLookPrefix)) return -1;
  const std::string_view digits = objectName.substr(kLookPrefix.size());
  int look = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), look);
  // The number must fill the rest of the name: "look 7" gives 7, while "look ", "look 7b" and
  // "look 15" all give -1. Check for -1 before calling JuiceOf, which throws on it.
  if (error != std::errc{} || end != digits.data() + digits.size() || look < 0 ||
      look >= kIngredientLookCount) {
    return -1;
  }
  return look;
}

}  // namespace scene
