#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.h"

namespace engine {

// How a primitive mesh is coloured. Renderers hold materials through shared pointers, so
// changing a shared material recolours every object drawn with it.
class Material {
 public:
  Material() = default;
  explicit Material(Color baseColor, std::string materialName = {})
      : color(baseColor), name(std::move(materialName)) {}

  // A copy of this material for one renderer alone, named as the engine the game was designed in
  // names such copies.
  Material Instance() const;

  Color color = Color::white();
  // Light the surface gives off by itself (fire mode glows); black for none.
  Color emission = Color::black();
  std::string name;
};

}  // namespace engine
