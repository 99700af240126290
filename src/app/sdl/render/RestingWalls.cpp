/*
 * Keeps groups of still shapes in GPU buffers from one frame to the next. BeginFrame drops the
 * groups that went a whole frame without being offered. Take then compares each offered group with
 * what was remembered of it: a change is noted by Remember and the group refused, and a later
 * frame that finds it unchanged may have Build write its buffers. Draw sorts the groups taken and
 * draws them with the mesh program that the caller has in use. The calls have to come in that
 * order, since Take collects pointers to map entries and Draw uses them.
 */
#include "app/sdl/render/RestingWalls.h"

#include <algorithm>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/PrimitiveGeometry.h"
#include "app/sdl/render/SightLine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace app {
namespace {

// One vertex as it lies in a group's buffer. Colour and emission are stored with each vertex
// because a single draw call runs across members of different materials.
struct WallVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec4 colour;
  glm::vec4 emission;
};

// The mesh program's inputs: the instance's matrix rows come from constant attributes, the rest
// from the group's buffer.
constexpr GLuint kPosition = 0;
constexpr GLuint kNormal = 1;
// The first of three locations in a row, 2, 3 and 4, which the mesh shader reads as the rows of
// the world matrix.
constexpr GLuint kFirstRow = 2;
constexpr GLuint kColour = 5;
// The buffer holds four floats for this and the shader declares three, so the fourth is dropped.
constexpr GLuint kEmission = 6;

// Facings in the order the buffer keeps them: those seen together from behind and above a wall
// (its near side, its top and either end) follow each other, so they are drawn in one call.
constexpr std::array<glm::vec3, 6> kFacingAxes{glm::vec3(-1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0),
                                               glm::vec3(1, 0, 0),  glm::vec3(0, 0, 1),  glm::vec3(0, -1, 0)};
// The cosine of about 0.8 degrees: a normal leaning further than that from an axis does not count
// as facing along it.
constexpr float kAlongAxis = 0.9999f;

// The box's faces written out per group: more bricks than this in one frame wait for the next,
// drawn the usual way meanwhile, so that a row of walls coming into view does not stall a frame.
constexpr std::size_t kBricksWrittenPerFrame = 600;

std::size_t FacingOf(glm::vec3 normal) {
  for (std::size_t i = 0; i < kFacingAxes.size(); ++i) {
    if (glm::dot(normal, kFacingAxes[i]) > kAlongAxis) return i;
  }
  return kFacingAxes.size();
}

// The flat-sided meshes come in one cut whatever their size on screen.
bool IsFlatSided(engine::PrimitiveMesh mesh) {
  return mesh == engine::PrimitiveMesh::Box || mesh == engine::PrimitiveMesh::Plane ||
         mesh == engine::PrimitiveMesh::Quad;
}

// Built on the first call and shared by all groups afterwards. A shape that is neither box nor
// plane gets the quad, so callers must pass flat-sided shapes; Take sees to that by refusing
// groups whose boxes flag is false before it builds.
const MeshGeometry& GeometryOf(engine::PrimitiveMesh mesh) {
  static const std::array<MeshGeometry, 3> geometry{
      BuildPrimitiveGeometry(engine::PrimitiveMesh::Box, MeshDetail::Full),
      BuildPrimitiveGeometry(engine::PrimitiveMesh::Plane, MeshDetail::Full),
      BuildPrimitiveGeometry(engine::PrimitiveMesh::Quad, MeshDetail::Full)};
  return geometry[mesh == engine::PrimitiveMesh::Box ? 0 : (mesh == engine::PrimitiveMesh::Plane ? 1 : 2)];
}

glm::vec4 Rgba(engine::Color colour) { return {colour.r, colour.g, colour.b, colour.a}; }

bool SameColour(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Compared exactly, without tolerance: the slightest move of the parent counts as a change, as the
// kept shadows were worked out for this very pose.
bool SamePose(const WorldPose& a, const WorldPose& b) {
  return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

// Describes one field of WallVertex to the bound vertex array. It also ties the attribute to
// whichever buffer is bound to GL_ARRAY_BUFFER at this moment, so the group's vertices must be
// bound first.
void PointAttribute(GLuint attribute, GLint components, std::size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, sizeof(WallVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

void RestingWalls::BeginFrame() {
  // Has to run before the flags are reset below, or each entry would look unoffered and be thrown
  // away. A refused group keeps its entry too, because Take sets the flag before its tests.
  std::erase_if(walls_, [](const auto& entry) { return !entry.second.offered; });
  for (auto& [parent, wall] : walls_) wall.offered = false;
  taken_.clear();
  bricksWritten_ = 0;
}

bool RestingWalls::Take(const RendererGroups::Group& group, const WorldPose& parent, const CameraView& view,
                        const SightLine& sight, const engine::Material& fallback, ShadowCasters& shadows) {
  // Renderers at the top of the scene have no parent to serve as key and no sphere to test.
  if (!group.parent) return false;
  Wall& wall = walls_[group.parent];
  wall.offered = true;
  // A new entry has no members yet, so a group with members fails here on first sight and is
  // remembered. Should it change each frame, it is remembered each frame and never built.
  if (!Holds(wall, group, parent, fallback)) {
    Remember(wall, group, parent, fallback);
    return false;
  }
  if (!wall.boxes) return false;
  // The group's centre is given before the parent's scale, so it is scaled first, then turned,
  // then moved. The radius grows by the largest scale in size, whatever its sign: radius 2 under a
  // scale of (1, 2, -3) becomes 6.
  wall.centre = ToGlm(parent.position + parent.rotation * engine::Vector3::Scale(parent.scale, group.centre));
  wall.radius =
      group.radius * std::max({std::abs(parent.scale.x), std::abs(parent.scale.y), std::abs(parent.scale.z)});
  if (!ShowsWhole(wall, view) || Fades(wall, parent, sight)) return false;
  if (!wall.built) {
    // The first group of a frame is written whatever its size, or one of more than 600 members
    // would never be kept. After that the sum decides: with 400 written, a group of 200 still fits
    // and one of 250 waits.
    if (bricksWritten_ > 0 && bricksWritten_ + wall.members.size() > kBricksWrittenPerFrame) return false;
    Build(wall);
    bricksWritten_ += wall.members.size();
  }
  AddShadows(wall, parent, view, shadows);
  wall.depth = view.Depth(wall.centre);
  // The pointer stays good while later groups are added, because an unordered_map does not move
  // its elements when it grows.
  taken_.push_back(&wall);
  return true;
}

void RestingWalls::Draw(const CameraView& view) {
  // With the nearest groups drawn first, the depth test can reject what lies hidden behind them
  // before it is shaded.
  std::sort(taken_.begin(), taken_.end(), [](const Wall* a, const Wall* b) { return a->depth < b->depth; });
  for (const Wall* wall : taken_) DrawWall(*wall, view);
  taken_.clear();
  glBindVertexArray(0);
}

std::size_t RestingWalls::kept() const {
  return static_cast<std::size_t>(
      std::count_if(walls_.begin(), walls_.end(), [](const auto& entry) { return entry.second.built; }));
}

// The same members, at the same places, of the same materials, bodies resting as they did.
bool RestingWalls::Holds(const Wall& wall, const RendererGroups::Group& group, const WorldPose& parent,
                         const engine::Material& fallback) const {
  // The cheap comparisons come first. Members' own places are not compared one by one: the
  // parent's count of changes among its children stands for them.
  if (wall.members.size() != group.members.size() ||
      wall.childrenChanges != group.parent->childrenChanges() || !SamePose(wall.pose, parent)) {
    return false;
  }
  for (std::size_t i = 0; i < wall.members.size(); ++i) {
    const Member& member = wall.members[i];
    if (member.renderer != group.members[i]) return false;
    const engine::Material* material = member.renderer->sharedMaterial().get();
    if (material != member.material) return false;
    const engine::Material& drawn = material ? *material : fallback;
    // A material can be recoloured in place, leaving its pointer the same, so the colours written
    // into the buffer are compared as well.
    if (!SameColour(drawn.color, member.colour) || !SameColour(drawn.emission, member.emission)) return false;
    // A group with a body that is not kinematic fails here each frame and is remembered anew until
    // that body rests.
    if (member.body && !member.body->isKinematic()) return false;
  }
  return true;
}

// Takes down all that Holds compares later, and lets go of the old buffers. Nothing is written to
// the GPU here; that waits until Take finds the group unchanged.
void RestingWalls::Remember(Wall& wall, const RendererGroups::Group& group, const WorldPose& parent,
                            const engine::Material& fallback) {
  wall.members.clear();
  wall.boxes = true;
  wall.smallest = 0;
  for (const engine::MeshRenderer* renderer : group.members) {
    const float reach = BoundingRadius(renderer->mesh, parent.Child(TransformOf(*renderer)).scale);
    // The first member sets the value and the others can but lower it: 0.9, 0.5 and 0.7 give 0.5.
    // The test for the first relies on the member being added further down.
    wall.smallest = wall.members.empty() ? reach : std::min(wall.smallest, reach);
    const engine::Material* material = renderer->sharedMaterial().get();
    const engine::Material& drawn = material ? *material : fallback;
    const auto* body = renderer->gameObject().GetComponent<engine::Rigidbody>();
    wall.members.push_back({renderer, body, material, drawn.color, drawn.emission});
    // Only resting flat-sided shapes of solid colours: the rest needs its detail, its order or its
    // motion worked out frame by frame.
    wall.boxes =
        wall.boxes && IsFlatSided(renderer->mesh) && drawn.color.a >= 1 && (!body || body->isKinematic());
  }
  // The shadows are worked out once, in the world, for the pose stored below. They stay right
  // because Holds rejects any other pose.
  ShadowCasters casters;
  for (const Member& member : wall.members)
    casters.AddRenderer(*member.renderer, parent.Child(TransformOf(*member.renderer)));
  wall.shadows = casters.Blobs();
  wall.childrenChanges = group.parent->childrenChanges();
  wall.pose = parent;
  wall.built = false;
  wall.vertexArray = {};
  wall.vertices = {};
  wall.indices = {};
}

// Writes the members into one vertex buffer and one index buffer, with the indices sorted by
// facing. The vertices stay in the parent's space, as only each child's own local pose goes into
// them; DrawWall supplies the parent's pose.
void RestingWalls::Build(Wall& wall) {
  std::vector<WallVertex> vertices;
  std::array<std::vector<GLuint>, kFacings> facings;
  for (const Member& member : wall.members) {
    const MeshGeometry& mesh = GeometryOf(member.renderer->mesh);
    const engine::Transform& transform = TransformOf(*member.renderer);
    const glm::mat4 local =
        PoseMatrix(transform.localPosition(), transform.localRotation(), transform.localScale());
    // The inverse transpose keeps normals square to their faces when a member is scaled unevenly.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(local)));
    // A mesh's indices count from its own first vertex, so they are shifted by what is already
    // written: after 24 vertices, index 5 becomes 29.
    const auto first = static_cast<GLuint>(vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
      vertices.push_back({glm::vec3(local * glm::vec4(vertex.position, 1)),
                          glm::normalize(normals * vertex.normal), Rgba(member.colour),
                          Rgba(member.emission)});
    }
    // The normal of a triangle's first corner decides for the whole triangle, which holds because
    // these shapes have flat faces.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      std::vector<GLuint>& facing = facings[FacingOf(vertices[first + mesh.indices[i]].normal)];
      for (std::size_t corner = 0; corner < 3; ++corner) facing.push_back(first + mesh.indices[i + corner]);
    }
  }
  std::vector<GLuint> indices;
  for (std::size_t i = 0; i < kFacings; ++i) {
    // Each range starts where the one before ended, for example {0, 12} and then {12, 6}. DrawWall
    // counts on this to join neighbouring ranges.
    wall.facings[i] = {static_cast<GLsizei>(indices.size()), static_cast<GLsizei>(facings[i].size())};
    indices.insert(indices.end(), facings[i].begin(), facings[i].end());
  }
  wall.vertexArray = MakeVertexArray();
  wall.vertices = MakeBuffer();
  wall.indices = MakeBuffer();
  // Bound before the rest, since the vertex array records the attribute pointers and the index
  // buffer set while it is bound.
  glBindVertexArray(wall.vertexArray.get());
  glBindBuffer(GL_ARRAY_BUFFER, wall.vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(WallVertex)),
               vertices.data(), GL_STATIC_DRAW);
  PointAttribute(kPosition, 3, offsetof(WallVertex, position));
  PointAttribute(kNormal, 3, offsetof(WallVertex, normal));
  PointAttribute(kColour, 4, offsetof(WallVertex, colour));
  PointAttribute(kEmission, 4, offsetof(WallVertex, emission));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, wall.indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  wall.built = true;
}

// Every member would pass the view's tests one by one, but for lying out of the picture's edges:
// there it draws nothing.
bool RestingWalls::ShowsWhole(const Wall& wall, const CameraView& view) const {
  if (!view.ReachesAll(wall.centre, wall.radius, wall.smallest)) return false;
  // Measured at the far side of the sphere, where the smallest member would look smallest: with
  // the centre at depth 20 and a radius of 4, at depth 24. If it is large enough there, so are the
  // others.
  return view.PixelRadius(wall.smallest, view.Depth(wall.centre) + wall.radius) >= kUnseenBelowPixels;
}

// Only what is in view adds to the shadows, as when each member is drawn by itself.
void RestingWalls::AddShadows(const Wall& wall, const WorldPose& parent, const CameraView& view,
                              ShadowCasters& shadows) {
  // In full view the remembered shadows can be used as they are, which spares the walk through the
  // members.
  if (wall.shadows.empty() || view.FramesAll(wall.centre, wall.radius, wall.smallest)) {
    shadows.AddBlobs(wall.shadows);
    return;
  }
  inView_.Clear();
  for (const Member& member : wall.members) {
    const WorldPose pose = parent.Child(TransformOf(*member.renderer));
    if (view.Sees(ToGlm(pose.position), BoundingRadius(member.renderer->mesh, pose.scale)))
      inView_.AddRenderer(*member.renderer, pose);
  }
  shadows.AddBlobs(inView_.Blobs());
}

// Asks each member only when the group comes near the sight line.
bool RestingWalls::Fades(const Wall& wall, const WorldPose& parent, const SightLine& sight) const {
  if (!sight.MayFade(wall.centre, wall.radius)) return false;
  // One fading member is enough to refuse the whole group, as its colours lie fixed in the buffer.
  for (const Member& member : wall.members) {
    const WorldPose pose = parent.Child(TransformOf(*member.renderer));
    if (sight.Opacity(ToGlm(pose.position), BoundingRadius(member.renderer->mesh, pose.scale)) < 1)
      return true;
  }
  return false;
}

void RestingWalls::DrawWall(const Wall& wall, const CameraView& view) const {
  // glm stores columns, so the matrix is transposed to read its rows. These attributes have no
  // array enabled in the group's vertex array, so each vertex gets the same constant value. The
  // fourth row is not sent, as the shader does without it.
  const glm::mat4 rows = glm::transpose(wall.pose.Matrix());
  for (GLuint row = 0; row < 3; ++row) glVertexAttrib4fv(kFirstRow + row, &rows[static_cast<int>(row)][0]);
  glBindVertexArray(wall.vertexArray.get());
  // A facing faces the eye from some point of the group's sphere, or is left out.
  const glm::mat3 turn(wall.pose.Matrix());
  const glm::mat3 normals = glm::transpose(glm::inverse(turn));
  const glm::vec3 toEye = view.eye() - wall.centre;
  GLsizei first = 0;
  GLsizei count = 0;
  // Draws the run of neighbouring facings gathered so far, if any, and begins anew. A count of 0
  // means that no run is open.
  const auto flush = [&] {
    if (count > 0) {
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(GLuint)));
    }
    count = 0;
  };
  for (std::size_t i = 0; i < kFacings; ++i) {
    const auto [start, size] = wall.facings[i];
    // Faces lie at most the radius away from the centre, so the radius is the most a face can gain
    // over the centre. With radius 3, a product of -2 leaves 1 and the facing is drawn; -4 leaves
    // -1 and it is skipped. The last slot has no axis to test and is drawn whenever it holds
    // anything.
    const bool faces = i == kFacingAxes.size() ||
                       glm::dot(glm::normalize(normals * kFacingAxes[i]), toEye) + wall.radius > 0;
    if (!faces || size == 0) {
      flush();
      continue;
    }
    // With 12 indices to a facing, facings 0 to 2 make one call of 36 indices from 0. If 3 is
    // skipped and 4 is seen, a new run starts at 48.
    if (count == 0) first = start;
    count += size;
  }
  flush();
}

}  // namespace app
