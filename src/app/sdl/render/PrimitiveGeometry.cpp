#include "app/sdl/render/PrimitiveGeometry.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

namespace app {
namespace {

using engine::PrimitiveMesh;

constexpr float kRadius = 0.5f;

// How finely round shapes are cut: segments around, rings from pole to pole (an even number, so
// that a capsule can part at the equator). Staggered rings turn by half a segment from one to the
// next, which keeps the outline nearer the true one for the same triangles.
struct Tessellation {
  int segments;
  int rings;
  bool staggered = false;
};

Tessellation TessellationFor(MeshDetail detail) {
  // Enough facets to read as round at phone size, few enough for a software rasteriser.
  switch (detail) {
    case MeshDetail::Full:
      return {12, 8};
    case MeshDetail::Medium:
      return {8, 6, true};
    case MeshDetail::Coarse:
      return {6, 4, true};
    case MeshDetail::Far:
      break;
  }
  return {4, 2};
}

float Turn(int segment, int segments) { return static_cast<float>(segment) / static_cast<float>(segments); }

bool Same(const MeshVertex& a, const MeshVertex& b) {
  constexpr float kApart = 1e-5f;
  return glm::all(glm::lessThan(glm::abs(a.position - b.position), glm::vec3(kApart))) &&
         glm::all(glm::lessThan(glm::abs(a.normal - b.normal), glm::vec3(kApart)));
}

class GeometryBuilder {
 public:
  // A vertex met before (a pole, a seam) is shared, so the vertex shader runs on it once.
  std::uint16_t Vertex(glm::vec3 position, glm::vec3 normal) {
    const MeshVertex vertex{position, glm::normalize(normal)};
    auto& vertices = geometry_.vertices;
    const auto found =
        std::find_if(vertices.begin(), vertices.end(), [&](const MeshVertex& v) { return Same(v, vertex); });
    if (found != vertices.end()) return static_cast<std::uint16_t>(found - vertices.begin());
    vertices.push_back(vertex);
    return static_cast<std::uint16_t>(vertices.size() - 1);
  }

  // Winds the triangle to face the way its vertex normals point, so no shape can get it wrong.
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    const auto& v = geometry_.vertices;
    const glm::vec3 outward = v[a].normal + v[b].normal + v[c].normal;
    const glm::vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    if (glm::dot(facing, outward) < 0) std::swap(b, c);
    geometry_.indices.insert(geometry_.indices.end(), {a, b, c});
  }

  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  // A flat quad from four corners in order around it.
  void FlatQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
    Quad(Vertex(a, normal), Vertex(b, normal), Vertex(c, normal), Vertex(d, normal));
  }

  MeshGeometry Take() { return std::move(geometry_); }

 private:
  MeshGeometry geometry_;
};

glm::vec3 Around(float turn, float radius, float y) {
  const float angle = glm::radians(360.0f) * turn;
  return {radius * glm::cos(angle), y, radius * glm::sin(angle)};
}

MeshGeometry Box() {
  GeometryBuilder builder;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 normal(0), u(0), v(0);
      normal[axis] = side;
      u[(axis + 1) % 3] = kRadius;
      v[(axis + 2) % 3] = kRadius;
      const glm::vec3 centre = normal * kRadius;
      builder.FlatQuad(centre - u - v, centre + u - v, centre + u + v, centre - u + v, normal);
    }
  }
  return builder.Take();
}

// How a band between two rings is cut. Under a turned ring each lower vertex sits between two
// upper ones, so the band's diagonals run the other way.
enum class Band { FromTopPole, ToBottomPole, UnderTurned, Straight };

void JoinRings(GeometryBuilder& builder, const std::vector<std::uint16_t>& upper,
               const std::vector<std::uint16_t>& lower, Band band) {
  for (std::size_t s = 0; s + 1 < upper.size(); ++s) {
    const std::uint16_t a = upper[s], b = upper[s + 1], c = lower[s + 1], d = lower[s];
    switch (band) {
      case Band::FromTopPole:
        builder.Triangle(a, c, d);
        break;
      case Band::ToBottomPole:
        builder.Triangle(a, b, c);
        break;
      case Band::UnderTurned:
        builder.Quad(b, c, d, a);
        break;
      case Band::Straight:
        builder.Quad(a, b, c, d);
        break;
    }
  }
}

// A sphere cut at its equator with the halves pulled apart by halfGap along y, the gap bridged:
// a sphere for no gap, a capsule otherwise.
MeshGeometry StretchedSphere(const Tessellation& tessellation, float halfGap) {
  const int segments = tessellation.segments;
  const int rings = tessellation.rings;
  // The equator is never turned, so the cut reaches its bounds on x as every other cut does.
  const auto turned = [&](int step) { return tessellation.staggered && (step - rings / 2) % 2 != 0; };
  // Each ring as (steps down from the top, lift); with a gap the equator appears once per half.
  std::vector<std::pair<int, float>> latitudes;
  for (int step = 0; step <= rings; ++step) {
    const bool upper = 2 * step < rings || (2 * step == rings && halfGap > 0);
    latitudes.emplace_back(step, upper ? halfGap : -halfGap);
    if (2 * step == rings && halfGap > 0) latitudes.emplace_back(step, -halfGap);
  }
  GeometryBuilder builder;
  std::vector<std::uint16_t> previous;
  std::vector<std::uint16_t> ring;
  int previousStep = -1;
  for (const auto& [step, lift] : latitudes) {
    const float latitude =
        glm::radians(90.0f - 180.0f * static_cast<float>(step) / static_cast<float>(rings));
    const float turn = turned(step) ? 0.5f : 0.0f;
    ring.clear();
    for (int s = 0; s <= segments; ++s) {
      const glm::vec3 normal = Around(Turn(s, segments) + turn / static_cast<float>(segments),
                                      glm::cos(latitude), glm::sin(latitude));
      ring.push_back(builder.Vertex(normal * kRadius + glm::vec3(0, lift, 0), normal));
    }
    if (previousStep >= 0) {
      const Band band = previousStep == 0                       ? Band::FromTopPole
                        : step == rings                         ? Band::ToBottomPole
                        : turned(step) && !turned(previousStep) ? Band::UnderTurned
                                                                : Band::Straight;
      JoinRings(builder, previous, ring, band);
    }
    previousStep = step;
    std::swap(previous, ring);
  }
  return builder.Take();
}

// A flat disc as a fan from its first rim vertex: two triangles fewer than a fan from its centre.
void Cap(GeometryBuilder& builder, int segments, float y, float radius) {
  const glm::vec3 normal(0, y > 0 ? 1 : -1, 0);
  const std::uint16_t first = builder.Vertex(Around(0, radius, y), normal);
  std::uint16_t last = builder.Vertex(Around(Turn(1, segments), radius, y), normal);
  for (int s = 2; s < segments; ++s) {
    const std::uint16_t next = builder.Vertex(Around(Turn(s, segments), radius, y), normal);
    builder.Triangle(first, last, next);
    last = next;
  }
}

MeshGeometry Cylinder(int segments) {
  GeometryBuilder builder;
  for (int s = 0; s < segments; ++s) {
    const float from = Turn(s, segments);
    const float to = Turn(s + 1, segments);
    builder.Quad(builder.Vertex(Around(from, kRadius, -1), Around(from, 1, 0)),
                 builder.Vertex(Around(to, kRadius, -1), Around(to, 1, 0)),
                 builder.Vertex(Around(to, kRadius, 1), Around(to, 1, 0)),
                 builder.Vertex(Around(from, kRadius, 1), Around(from, 1, 0)));
  }
  Cap(builder, segments, 1, kRadius);
  Cap(builder, segments, -1, kRadius);
  return builder.Take();
}

MeshGeometry Cone(int segments) {
  GeometryBuilder builder;
  // The side leans in by the radius over the height of 1: its normal rises by the same ratio.
  const auto sideNormal = [](float turn) { return Around(turn, 1, kRadius); };
  for (int s = 0; s < segments; ++s) {
    const float from = Turn(s, segments);
    const float to = Turn(s + 1, segments);
    builder.Triangle(builder.Vertex(Around(from, kRadius, -0.5f), sideNormal(from)),
                     builder.Vertex(Around(to, kRadius, -0.5f), sideNormal(to)),
                     builder.Vertex({0, 0.5f, 0}, sideNormal((from + to) / 2)));
  }
  Cap(builder, segments, -0.5f, kRadius);
  return builder.Take();
}

MeshGeometry Plane() {
  GeometryBuilder builder;
  constexpr float kHalf = 5;
  builder.FlatQuad({-kHalf, 0, -kHalf}, {kHalf, 0, -kHalf}, {kHalf, 0, kHalf}, {-kHalf, 0, kHalf}, {0, 1, 0});
  return builder.Take();
}

MeshGeometry Quad() {
  GeometryBuilder builder;
  builder.FlatQuad({-kRadius, -kRadius, 0}, {kRadius, -kRadius, 0}, {kRadius, kRadius, 0},
                   {-kRadius, kRadius, 0}, {0, 0, -1});
  return builder.Take();
}

}  // namespace

MeshGeometry BuildPrimitiveGeometry(PrimitiveMesh mesh, MeshDetail detail) {
  const Tessellation tessellation = TessellationFor(detail);
  switch (mesh) {
    case PrimitiveMesh::Box:
      return Box();
    case PrimitiveMesh::Sphere:
      return StretchedSphere(tessellation, 0);
    case PrimitiveMesh::Cylinder:
      return Cylinder(tessellation.segments);
    case PrimitiveMesh::Capsule:
      return StretchedSphere(tessellation, 0.5f);
    case PrimitiveMesh::Cone:
      return Cone(tessellation.segments);
    case PrimitiveMesh::Plane:
      return Plane();
    case PrimitiveMesh::Quad:
      break;
  }
  return Quad();
}

}  // namespace app
