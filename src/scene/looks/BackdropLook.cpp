#include "scene/looks/BackdropLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/LookParts.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kFromZ = -80;
constexpr float kToZ = 620;
constexpr float kGroundWidth = 260;
constexpr float kGroundDepth = 0.2f;
// Hills stand out where the fog is already thick, so they read as far away.
constexpr float kHillStep = 34;
constexpr float kHillDistance = 46;

void Hills(const Parts& backdrop) {
  int index = 0;
  for (float z = kFromZ; z < kToZ; z += kHillStep, ++index) {
    for (float side : {-1.0f, 1.0f}) {
      // A fixed pattern of sizes, so the skyline does not repeat every hill.
      const float wave = static_cast<float>((index * 7 + (side < 0 ? 3 : 0)) % 5);
      const Vector3 size{30 + 6 * wave, 9 + 2.5f * wave, 26 + 4 * wave};
      const float x = side * (kHillDistance + 3 * wave);
      const float stagger = side < 0 ? 0 : kHillStep / 2;
      backdrop.Add("hill " + std::to_string(index) + (side < 0 ? " left" : " right"),
                   Part{Mesh::Sphere, {x, kBackdropGroundTop, z + stagger}, size}.Flat(), Paint::MeadowHill);
    }
  }
}

}  // namespace

engine::GameObject& BuildBackdropLook(engine::Scene&, engine::GameObject& parent) {
  const Parts backdrop = Parts(parent).Group("backdrop");
  backdrop.Add("ground",
               Part{Mesh::Box,
                    {0, kBackdropGroundTop - kGroundDepth / 2, (kFromZ + kToZ) / 2},
                    {kGroundWidth, kGroundDepth, kToZ - kFromZ}}
                   .Flat(),
               Paint::Meadow);
  Hills(backdrop);
  return backdrop.root();
}

}  // namespace scene
