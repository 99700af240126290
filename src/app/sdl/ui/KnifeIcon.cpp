/*
 * Paints a knife's meshes into a square RGBA picture by testing each pixel against solid shapes.
 * PartsOf brings the meshes into the knife's own space, measures their bounds on the turned
 * picture and sorts them by depth. DrawKnifeIcon fits those bounds into the picture and maps each
 * pixel back to knife space, where Covers tries several depths through InsideUnit. Outline comes
 * last, as it needs the finished silhouette.
 */
#include "app/sdl/ui/KnifeIcon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>
#include <limits>

#include "app/sdl/render/WorldPose.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace app {
namespace {

using engine::PrimitiveMesh;

// Room left round the knife for its outline.
constexpr float kMargin = 0.1f;
constexpr int kOutlinePixels = 2;
constexpr std::array<std::uint8_t, 4> kOutline{28, 26, 36, 255};
// Samples through a part's depth: the parts are thin, and turned ones (rivets, guards) show their
// outline at some depth.
constexpr int kDepthSamples = 5;
constexpr float kDiagonal = 0.70710678f;

// A part ready for hit tests; nearZ and farZ span its box's corners along the knife's z, the axis
// the picture looks along.
struct Painted {
  glm::mat4 toUnit;  // from the knife's space into the unit primitive's
  PrimitiveMesh mesh;
  std::array<std::uint8_t, 4> colour;
  float nearZ;
  float farZ;
};

// Must agree with the heights in InsideUnit: if this were smaller, the bounds and the depth range
// could miss the ends of a part.
float HalfHeight(PrimitiveMesh mesh) {
  return mesh == PrimitiveMesh::Cylinder || mesh == PrimitiveMesh::Capsule ? 1.0f : 0.5f;
}

bool InsideUnit(PrimitiveMesh mesh, glm::vec3 p) {
  const float disc = p.x * p.x + p.z * p.z;
  switch (mesh) {
    case PrimitiveMesh::Box:
      return std::abs(p.x) <= 0.5f && std::abs(p.y) <= 0.5f && std::abs(p.z) <= 0.5f;
    case PrimitiveMesh::Sphere:
      return disc + p.y * p.y <= 0.25f;
    case PrimitiveMesh::Cylinder:
      return disc <= 0.25f && std::abs(p.y) <= 1;
    case PrimitiveMesh::Capsule: {
      // The height past the straight middle: at y = 0.8 it is 0.3, which leaves disc at most 0.25
      // - 0.09 = 0.16, a radius of 0.4.
      const float along = std::max(std::abs(p.y) - 0.5f, 0.0f);
      return disc + along * along <= 0.25f;
    }
    case PrimitiveMesh::Cone: {
      // The radius shrinks from 0.5 at the base (y = -0.5) through 0.25 at y = 0 to nothing at the
      // tip.
      const float radius = 0.5f * (0.5f - p.y);
      return std::abs(p.y) <= 0.5f && disc <= radius * radius;
    }
    default:
      return false;
  }
}

std::array<std::uint8_t, 4> Bytes(engine::Color colour) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  return {byte(colour.r), byte(colour.g), byte(colour.b), 255};
}

// Knife space (x across, y along the blade) to the picture's axes (u right, v up), turned 45°.
glm::vec2 ToPicture(glm::vec3 p) { return {(p.x + p.y) * kDiagonal, (p.y - p.x) * kDiagonal}; }

std::vector<Painted> PartsOf(const engine::GameObject& knife, glm::vec2& low, glm::vec2& high) {
  // Undoing the knife's own pose makes the icon independent of where the knife stands and how it
  // is turned.
  const glm::mat4 toKnife = glm::inverse(WorldPose::Of(knife.transform()).Matrix());
  std::vector<Painted> parts;
  low = glm::vec2(std::numeric_limits<float>::max());
  high = -low;
  for (const engine::MeshRenderer* renderer : knife.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const glm::mat4 placed = toKnife * WorldPose::Of(renderer->transform()).Matrix();
    const float halfHeight = HalfHeight(renderer->mesh);
    Painted part{
        glm::inverse(placed), renderer->mesh,
        Bytes(renderer->sharedMaterial() ? renderer->sharedMaterial()->color : engine::Color::white()),
        std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    // Each bit of corner picks a side on one axis: 5 is binary 101, so +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec4 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? halfHeight : -halfHeight,
                            corner & 4 ? 0.5f : -0.5f, 1};
      const glm::vec3 point = glm::vec3(placed * local);
      part.nearZ = std::min(part.nearZ, point.z);
      part.farZ = std::max(part.farZ, point.z);
      low = glm::min(low, ToPicture(point));
      high = glm::max(high, ToPicture(point));
    }
    parts.push_back(part);
  }
  // Farthest from the camera first, so nearer parts paint over them.
  std::sort(parts.begin(), parts.end(), [](const Painted& a, const Painted& b) { return a.farZ > b.farZ; });
  return parts;
}

bool Covers(const Painted& part, float x, float y) {
  for (int sample = 0; sample < kDepthSamples; ++sample) {
    // The middles of five equal slices: 0.1, 0.3, 0.5, 0.7 and 0.9 of the depth.
    const float share = (static_cast<float>(sample) + 0.5f) / kDepthSamples;
    const float z = part.nearZ + (part.farZ - part.nearZ) * share;
    if (InsideUnit(part.mesh, glm::vec3(part.toUnit * glm::vec4(x, y, z, 1)))) return true;
  }
  return false;
}

void Outline(KnifeIcon& icon) {
  // Coverage is read from this copy; otherwise freshly painted outline pixels could count as knife
  // and the outline would spread.
  const KnifeIcon filled = icon;
  for (int y = 0; y < icon.size; ++y) {
    for (int x = 0; x < icon.size; ++x) {
      if (filled.Covered(x, y)) continue;
      bool near = false;
      for (int dy = -kOutlinePixels; dy <= kOutlinePixels && !near; ++dy) {
        for (int dx = -kOutlinePixels; dx <= kOutlinePixels && !near; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < icon.size && ny < icon.size && filled.Covered(nx, ny);
        }
      }
      if (near) std::copy(kOutline.begin(), kOutline.end(), icon.rgba.begin() + (y * icon.size + x) * 4);
    }
  }
}

}  // namespace

KnifeIcon DrawKnifeIcon(const engine::GameObject& knife, int size) {
  KnifeIcon icon{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 0)};
  glm::vec2 low;
  glm::vec2 high;
  const std::vector<Painted> parts = PartsOf(knife, low, high);
  // Without parts, low and high still hold their extreme starting values, so the picture stays
  // fully transparent.
  if (parts.empty()) return icon;
  const float extent = std::max(high.x - low.x, high.y - low.y);
  // With size 100 the longer side of the bounds spans 80 pixels, leaving 10 at each end for the
  // outline.
  const float unitsPerPixel = extent / (static_cast<float>(size) * (1 - 2 * kMargin));
  const glm::vec2 centre = (low + high) * 0.5f;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const float u = centre.x + (static_cast<float>(column) + 0.5f - size / 2.0f) * unitsPerPixel;
      // Subtracted because rows count downwards while v points up.
      const float v = centre.y - (static_cast<float>(row) + 0.5f - size / 2.0f) * unitsPerPixel;
      // Undoes ToPicture: u - v is 2x times kDiagonal, and kDiagonal squared is a half.
      const float x = (u - v) * kDiagonal;
      const float y = (u + v) * kDiagonal;
      // Parts are sorted farthest first, so walking backwards meets the nearest first and the
      // first hit settles the pixel.
      for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!Covers(*part, x, y)) continue;
        std::copy(part->colour.begin(), part->colour.end(), icon.rgba.begin() + (row * size + column) * 4);
        break;
      }
    }
  }
  Outline(icon);
  return icon;
}

}  // namespace app
