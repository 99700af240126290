/*
 * Builds kitchen, farm and seaside props from primitive meshes, adding named, painted parts to the
 * group the caller passes in. Parts are placed by centre and full size, with turns in degrees, so
 * a piece meets the ground when its centre is half its height up. The functions with an index take
 * its remainder to choose a kind, a colour or a lean, then add the parts themselves or hand the
 * group to a helper above them. Nothing is kept between calls, so the same index gives the same
 * prop.
 */
#include "scene/looks/SceneryProps.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/math/Mathf.h"

namespace scene {
namespace {

using engine::Vector3;

// ---- Kitchen ----

void FriedEggPlate(const Parts& prop) {
  // The layers overlap in height, so no gap shows between them: the rim ends at 0.06, the plate
  // spans 0.01 to 0.11 and the egg white starts at 0.07.
  prop.Add("rim", Part{Mesh::Cylinder, {0, 0.03f, 0}, {3.3f, 0.06f, 3.3f}}.Grounded(1.8f), Paint::PlateRim);
  prop.Add("plate", {Mesh::Cylinder, {0, 0.06f, 0}, {3, 0.1f, 3}}, Paint::Plate);
  prop.Add("egg white", {Mesh::Sphere, {0.2f, 0.12f, 0}, {1.6f, 0.1f, 1.3f}}, Paint::ClothWhite);
  prop.Add("yolk", {Mesh::Sphere, {0.3f, 0.2f, 0.1f}, {0.6f, 0.3f, 0.6f}}, Paint::SeedYellow);
}

void Cup(const Parts& prop) {
  prop.Add("saucer", {Mesh::Cylinder, {0, 0.04f, 0}, {1.9f, 0.08f, 1.9f}}, Paint::Plate);
  prop.Add("cup", Part{Mesh::Cylinder, {0, 0.73f, 0}, {1.2f, 1.3f, 1.2f}}.Grounded(1.1f), Paint::Cup);
  // The cup is a solid cylinder ending at 1.38, so the drink is a thin disc whose top, at 1.395,
  // lies just above it.
  prop.Add("drink", Part{Mesh::Cylinder, {0, 1.385f, 0}, {1.05f, 0.02f, 1.05f}}.Flat(), Paint::StemBrown);
  prop.Add("handle", {Mesh::Box, {0.7f, 0.75f, 0}, {0.22f, 0.7f, 0.45f}}, Paint::Cup);
}

void Fork(const Parts& prop) {
  prop.Add("handle", {Mesh::Box, {0, 0.05f, -0.3f}, {0.35f, 0.1f, 3}}, Paint::Metal);
  prop.Add("neck", {Mesh::Box, {0, 0.05f, 1.35f}, {0.7f, 0.1f, 0.4f}}, Paint::Metal);
  for (int i = 0; i < 4; ++i) {
    // Tines stand at x = -0.27, -0.09, 0.09 and 0.27, inside the neck's half width of 0.35, and
    // start at z = 1.5, 0.05 inside its end.
    prop.Add("tine " + std::to_string(i), {Mesh::Box, {-0.27f + 0.18f * i, 0.05f, 1.9f}, {0.08f, 0.1f, 0.8f}},
             Paint::Metal);
  }
}

void Spoon(const Parts& prop) {
  prop.Add("handle", {Mesh::Box, {0, 0.05f, -0.4f}, {0.3f, 0.1f, 2.6f}}, Paint::Metal);
  prop.Add("bowl", {Mesh::Sphere, {0, 0.1f, 1.5f}, {1, 0.2f, 1.4f}}, Paint::Metal);
}

void Shakers(const Parts& prop) {
  const Paint bodies[] = {Paint::ClothWhite, Paint::CheckerDark};
  for (int i = 0; i < 2; ++i) {
    const float x = (i == 0) ? -0.45f : 0.45f;
    prop.Add("shaker " + std::to_string(i),
             Part{Mesh::Cylinder, {x, 0.55f, 0}, {0.6f, 1.1f, 0.6f}}.Grounded(0.5f), bodies[i]);
    // Centred on the body's top, so only the upper half shows, as a dome.
    prop.Add("cap " + std::to_string(i), {Mesh::Sphere, {x, 1.1f, 0}, {0.6f, 0.4f, 0.6f}}, Paint::Metal);
  }
}

void JamJar(const Parts& prop) {
  prop.Add("jar", Part{Mesh::Cylinder, {0, 0.55f, 0}, {1, 1.1f, 1}}.Grounded(0.8f), Paint::Jar);
  prop.Add("label", {Mesh::Cylinder, {0, 0.5f, 0}, {1.02f, 0.4f, 1.02f}}, Paint::ClothWhite);
  prop.Add("lid", {Mesh::Cylinder, {0, 1.2f, 0}, {1.06f, 0.22f, 1.06f}}, Paint::ClothRed);
}

void RollingPin(const Parts& prop) {
  // A cylinder's length runs along y; the quarter turn about z lays it along x. The roller then
  // ends at x = 1.2 either way, exactly where the handles begin.
  prop.Add("roller", Part{Mesh::Cylinder, {0, 0.3f, 0}, {0.6f, 2.4f, 0.6f}, {0, 0, 90}}.Grounded(0.9f),
           Paint::SpoonWood);
  for (float side : {-1.0f, 1.0f}) {
    prop.Add(side < 0 ? "handle left" : "handle right",
             {Mesh::Cylinder, {side * 1.55f, 0.3f, 0}, {0.25f, 0.7f, 0.25f}, {0, 0, 90}},
             Paint::TableWoodDark);
  }
}

void Placemat(const Parts& prop) {
  prop.Add("mat", Part{Mesh::Box, {0, 0.01f, 0}, {3.2f, 0.02f, 2.2f}}.Flat(), Paint::ClothRed);
  for (float side : {-1.0f, 1.0f}) {
    // The stripe's top is 0.002 above the mat's; level faces would flicker.
    prop.Add(side < 0 ? "stripe left" : "stripe right",
             Part{Mesh::Box, {side * 1.2f, 0.021f, 0}, {0.25f, 0.002f, 2.2f}}.Flat(), Paint::ClothWhite);
  }
}

void CuttingBoard(const Parts& prop) {
  prop.Add("board", Part{Mesh::Box, {0, 0.08f, 0}, {2.4f, 0.16f, 1.5f}}.Grounded(1.3f), Paint::CuttingBoard);
  prop.Add("handle", {Mesh::Box, {1.5f, 0.08f, 0}, {0.7f, 0.16f, 0.5f}}, Paint::CuttingBoard);
}

// ---- Farm ----

void RoundTree(const Parts& prop) {
  prop.Add("trunk", Part{Mesh::Cylinder, {0, 0.8f, 0}, {0.35f, 1.6f, 0.35f}}.Grounded(1.3f), Paint::Trunk);
  prop.Add("crown", {Mesh::Sphere, {0, 2.2f, 0}, {2.2f, 2, 2.2f}}, Paint::TreeLeaves);
  prop.Add("crown top", {Mesh::Sphere, {0.4f, 2.9f, -0.3f}, {1.3f, 1.2f, 1.3f}}, Paint::TreeLeavesLight);
}

void Pine(const Parts& prop) {
  prop.Add("trunk", Part{Mesh::Cylinder, {0, 0.5f, 0}, {0.3f, 1, 0.3f}}.Grounded(1.1f), Paint::Trunk);
  prop.Add("lower branches", {Mesh::Cone, {0, 1.6f, 0}, {2, 1.8f, 2}}, Paint::TreeLeaves);
  prop.Add("upper branches", {Mesh::Cone, {0, 2.7f, 0}, {1.4f, 1.5f, 1.4f}}, Paint::TreeLeaves);
}

// ---- Seaside ----

void Towel(const Parts& prop, Paint paint) {
  prop.Add("towel", Part{Mesh::Box, {1.5f, 0.01f, 0.3f}, {1, 0.02f, 2}, {0, 15, 0}}.Flat(), paint);
}

void BeachBall(const Parts& prop) {
  const Vector3 centre{0, 0.35f, 0};
  prop.Add("ball", {Mesh::Sphere, centre, {0.7f, 0.7f, 0.7f}}, Paint::UmbrellaWhite);
  // Each band is a sphere flattened along one axis and 0.02 wider than the ball in the other two,
  // so it breaks the surface only as a thin ring.
  prop.Add("band red", {Mesh::Sphere, centre, {0.72f, 0.72f, 0.3f}}, Paint::UmbrellaRed);
  prop.Add("band blue", {Mesh::Sphere, centre, {0.3f, 0.72f, 0.72f}}, Paint::BalloonBlue);
}

}  // namespace

void Tableware(const Parts& prop, int index) {
  using Builder = void (*)(const Parts&);
  constexpr Builder kKinds[] = {FriedEggPlate, Fork,         Cup,    Placemat,  Spoon,
                                Shakers,       CuttingBoard, JamJar, RollingPin};
  // The table's order decides which pieces become neighbours. Index 11 gives 11 % 9 = 2, a cup.
  kKinds[index % std::size(kKinds)](prop);
}

void Fence(const Parts& fence, float fromZ, float toZ) {
  constexpr float kPostStep = 8;
  const float length = toZ - fromZ;
  for (int i = 0; i < 2; ++i) {
    const float y = 0.3f + 0.3f * i;
    fence.Add("rail " + std::to_string(i), {Mesh::Box, {0, y, fromZ + length / 2}, {0.08f, 0.12f, length}},
              Paint::FenceWood);
  }
  // The division rounds down and the extra one is the post at fromZ. A length of 20 gives posts at
  // 0, 8 and 16, with the rails running on 4 past the last; 24 gives one at each end. Expects toZ
  // not below fromZ.
  const int posts = static_cast<int>(length / kPostStep) + 1;
  for (int i = 0; i < posts; ++i) {
    fence.Add("post " + std::to_string(i),
              {Mesh::Box, {0, 0.4f, fromZ + kPostStep * i}, {0.18f, 0.8f, 0.18f}}, Paint::FenceWood);
  }
}

void Tree(const Parts& prop, int index) {
  if (index % 3 == 2) {
    Pine(prop);
  } else {
    RoundTree(prop);
  }
}

void HayOrPumpkins(const Parts& prop, int index) {
  if (index % 2 == 0) {
    prop.Add("bale", Part{Mesh::Cylinder, {0, 0.6f, 0}, {1.2f, 1.4f, 1.2f}, {0, 0, 90}}.Grounded(0.9f),
             Paint::Hay);
    return;
  }
  const Vector3 places[] = {{0, 0.3f, 0}, {0.8f, 0.25f, 0.4f}, {-0.6f, 0.22f, 0.7f}};
  for (int i = 0; i < 3; ++i) {
    const float across = 0.9f - 0.15f * i;
    prop.Add("pumpkin " + std::to_string(i), {Mesh::Sphere, places[i], {across, across * 0.7f, across}},
             Paint::Orange);
  }
}

void Barn(const Parts& prop) {
  prop.Add("walls", {Mesh::Box, {0, 1.75f, 0}, {5, 3.5f, 4}}, Paint::BarnRed);
  for (float side : {-1.0f, 1.0f}) {
    // Half a panel, 1.65, times cos 38° is 1.3, the same as the offset in x, so the two panels
    // meet at x = 0. Change width, tilt and offset together.
    prop.Add(side < 0 ? "roof left" : "roof right",
             {Mesh::Box, {side * 1.3f, 4.15f, 0}, {3.3f, 0.2f, 4.4f}, {0, 0, -side * 38}}, Paint::Roof);
  }
  // A square box on its corner fills the triangle under the roof. Its lower part hides in the
  // walls, being 0.1 less deep than they are.
  prop.Add("gable", {Mesh::Box, {0, 3.6f, 0}, {2.5f, 2.5f, 3.9f}, {0, 0, 45}}, Paint::BarnRed);
  prop.Add("door", {Mesh::Box, {0, 1.2f, -2.02f}, {1.8f, 2.4f, 0.05f}}, Paint::Roof);
  // The door's diagonal leans about 37° from upright (1.8 across, 2.4 up), and the bar lies along
  // it, slightly in front of the door.
  prop.Add("door cross", {Mesh::Box, {0, 1.2f, -2.05f}, {0.2f, 2.8f, 0.03f}, {0, 0, 37}}, Paint::BarnRed);
}

void Palm(const Parts& prop, int index) {
  const float bend = (index % 2 == 0) ? 1.0f : -1.0f;
  constexpr int kSegments = 3;
  constexpr float kSegment = 1.3f;
  Vector3 top{};
  for (int i = 0; i < kSegments; ++i) {
    const float lean = bend * 7.0f * (i + 1);
    const float radians = lean * engine::Mathf::Deg2Rad;
    // The segment's own up axis after a turn of lean about z; it must match the rotation given to
    // the cylinder, or the trunk comes apart.
    const Vector3 direction{-std::sin(radians), std::cos(radians), 0};
    prop.Add("trunk " + std::to_string(i),
             {Mesh::Cylinder,
              top + direction * (kSegment / 2),
              {0.4f - 0.05f * i, kSegment + 0.1f, 0.4f - 0.05f * i},
              {0, 0, lean}},
             Paint::PalmTrunk);
    // Each segment starts where the last ended, leaning 7, 14, then 21 degrees. The cylinders are
    // 0.1 longer than this step, which closes the wedge at each bend. After the loop, top is where
    // the coconuts and fronds attach.
    top += direction * kSegment;
  }
  prop.Add("coconuts", {Mesh::Sphere, top + Vector3{0, -0.1f, 0}, {0.5f, 0.4f, 0.5f}}, Paint::StemBrown);
  for (int i = 0; i < 5; ++i) {
    // Turning the group spreads the fronds evenly, 360 / 5 = 72 degrees apart, so every leaf can
    // share one drooping placement.
    const Parts frond = prop.Group("frond " + std::to_string(i), {top, {0, 72.0f * i, 0}});
    frond.Add("leaf", {Mesh::Sphere, {0, -0.25f, 1}, {0.6f, 0.08f, 2.2f}, {18, 0, 0}}, Paint::PalmLeaf);
  }
}

void Parasol(const Parts& prop, int index) {
  // Taken with the parity below, the pattern repeats every six: red, blue, ball, blue, red, ball.
  // The index must not be negative, as its remainder picks from an array.
  if (index % 3 == 2) {
    BeachBall(prop);
    return;
  }
  const Paint canopies[] = {Paint::UmbrellaRed, Paint::BalloonBlue};
  prop.Add("pole", Part{Mesh::Cylinder, {0, 1.2f, 0}, {0.1f, 2.4f, 0.1f}}.Grounded(1.3f),
           Paint::UmbrellaWhite);
  prop.Add("canopy", {Mesh::Cone, {0, 2.5f, 0}, {2.8f, 0.7f, 2.8f}}, canopies[index % 2]);
  prop.Add("top", {Mesh::Sphere, {0, 2.9f, 0}, {0.2f, 0.2f, 0.2f}}, Paint::UmbrellaWhite);
  Towel(prop, (index % 2 == 0) ? Paint::BalloonYellow : Paint::UmbrellaRed);
}

void Buoy(const Parts& prop, int index) {
  constexpr float kSeaLevel = -0.2f;
  if (index % 2 == 0) {
    // Spans -0.25 to 0.35, so its foot stays 0.05 under the water.
    prop.Add("float", {Mesh::Cylinder, {0, kSeaLevel + 0.25f, 0}, {0.8f, 0.6f, 0.8f}}, Paint::Buoy);
    prop.Add("band", {Mesh::Cylinder, {0, kSeaLevel + 0.35f, 0}, {0.82f, 0.15f, 0.82f}},
             Paint::UmbrellaWhite);
    return;
  }
  prop.Add("rock", {Mesh::Sphere, {0, kSeaLevel + 0.2f, 0}, {2, 1.2f, 1.6f}}, Paint::Rock);
  prop.Add("small rock", {Mesh::Sphere, {1, kSeaLevel + 0.1f, 0.5f}, {1, 0.7f, 0.9f}}, Paint::Rock);
}

}  // namespace scene
