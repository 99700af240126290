#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <unordered_map>
#include <vector>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/render/RendererGroups.h"
#include "app/sdl/render/ShadowCasters.h"
#include "app/sdl/render/WorldPose.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
class Rigidbody;
}  // namespace engine

namespace app {

class CameraView;
class SightLine;

// Groups of flat-sided shapes that stay as they are (the walls waiting for the runner, the road's
// stretches, fences, barns), each written out once into a buffer of its own in its parent's space:
// drawn again frame after frame without streaming their instances, and written again only once the
// group has changed and then held still for a frame (a brick set flying, a wall sliding, a material
// swapped). Each group's faces are kept by the way they face, so that only the sides that can face
// the eye are drawn. A group the sight line fades in part, or that reaches into the fog, goes the
// usual way.
class RestingWalls {
 public:
  // Before a frame's groups are offered.
  void BeginFrame();
  // Takes the group and adds its shadows when it is at rest and seen whole; false leaves it to the
  // caller, to draw part by part. parent: the group parent's pose this frame.
  bool Take(const RendererGroups::Group& group, const WorldPose& parent, const CameraView& view,
            const SightLine& sight, const engine::Material& fallback, ShadowCasters& shadows);
  // The groups taken this frame, nearest first, with the mesh program in use and the depth test on;
  // each is drawn once, so a later draw without groups taken anew draws none.
  void Draw(const CameraView& view);

  // How many groups are kept in buffers.
  std::size_t kept() const;

 private:
  // By which way a face looks in its group's space: -x, +x, -y, +y, -z, +z, and any other way.
  static constexpr std::size_t kFacings = 7;

  struct Member {
    const engine::MeshRenderer* renderer;
    const engine::Rigidbody* body;
    const engine::Material* material;
    engine::Color colour;
    engine::Color emission;
  };

  struct Wall {
    std::vector<Member> members;
    // Whether every member is a resting flat-sided shape of a solid colour, as only those are kept.
    bool boxes = false;
    std::uint32_t childrenChanges = 0;
    WorldPose pose;
    bool built = false;
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    // Each facing's share of the indices: first index and count.
    std::array<std::pair<GLsizei, GLsizei>, kFacings> facings{};
    std::vector<ShadowBlob> shadows;
    // The smallest of its members' bounding radii.
    float smallest = 0;
    bool offered = false;
    // Set when taken this frame, for the drawing.
    float depth = 0;
    glm::vec3 centre{};
    float radius = 0;
  };

  bool Holds(const Wall& wall, const RendererGroups::Group& group, const WorldPose& parent,
             const engine::Material& fallback) const;
  static void Remember(Wall& wall, const RendererGroups::Group& group, const WorldPose& parent,
                       const engine::Material& fallback);
  static void Build(Wall& wall);
  bool ShowsWhole(const Wall& wall, const CameraView& view) const;
  void AddShadows(const Wall& wall, const WorldPose& parent, const CameraView& view, ShadowCasters& shadows);
  bool Fades(const Wall& wall, const WorldPose& parent, const SightLine& sight) const;
  void DrawWall(const Wall& wall, const CameraView& view) const;

  std::unordered_map<const engine::Transform*, Wall> walls_;
  std::vector<const Wall*> taken_;
  std::size_t bricksWritten_ = 0;
  // The shadows of a group seen in part, worked out again each frame.
  ShadowCasters inView_;
};

}  // namespace app
