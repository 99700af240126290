/*
 * Makes a renamed copy of a material, leaving the original untouched.
 */
#include "engine/render/Material.h"

namespace engine {

Material Material::Instance() const {
  Material instance = *this;
  instance.name += " (Instance)";
  return instance;
}

}  // namespace engine
