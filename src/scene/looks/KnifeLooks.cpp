#include "scene/looks/KnifeLooks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "scene/looks/LookParts.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kBladeThickness = 0.016f;
constexpr float kHandleThickness = 0.04f;
// Handles and blades start a little off the hub, where the guard or bolster sits.
constexpr float kCollar = 0.015f;
// The outline round every part: a glowing band that reads against the dark road, and beyond it a
// thin dark line that reads against the pale sky. Widths are in the knife's own units, before the
// look is scaled up.
constexpr float kGlowWidth = 0.05f;
constexpr float kInkWidth = 0.075f;
constexpr float kRimThickness = 0.004f;

// The smallest knife's ends and the largest's, from the hub: each knife is grander than the one
// before, and even the first is about as long as the runner is tall.
constexpr float kFirstReach = 0.62f;
constexpr float kLastReach = 0.8f;

Part Backing(const Part& part, float width, float behind) {
  Part backing = part;
  backing.size = {part.size.x + width, part.size.y + width, kRimThickness};
  backing.centre.z += part.size.z / 2 + behind;
  return backing.Flat();
}

// A part outlined by backings a little larger than it, just behind it as the run camera sees it
// (the camera looks along +z).
void Rimmed(const Parts& knife, std::string name, const Part& part, Paint paint) {
  knife.Add(name, part, paint);
  knife.Add(name + " rim", Backing(part, kGlowWidth, kRimThickness / 2), Paint::KnifeRim);
  knife.Add(std::move(name) + " ink", Backing(part, kInkWidth, kRimThickness * 1.5f), Paint::KnifeInk);
}

void Handle(const Parts& knife, Paint paint, float width, float length) {
  Rimmed(knife, "handle", {Mesh::Box, {0, -length / 2 - kCollar, 0}, {width, length, kHandleThickness}},
         paint);
}

void Collar(const Parts& knife, Paint paint, float width) {
  Rimmed(knife, "collar", {Mesh::Box, {0, 0, 0}, {width, 2 * kCollar, kHandleThickness + 0.01f}}, paint);
}

// A flat blade from the collar out, with its bright cutting edge along +x.
void Blade(const Parts& knife, Paint paint, float width, float length, float x = 0) {
  const float y = kCollar + length / 2;
  Rimmed(knife, "blade", {Mesh::Box, {x, y, 0}, {width, length, kBladeThickness}}, paint);
  knife.Add("edge", {Mesh::Box, {x + width / 2 - 0.007f, y, 0}, {0.014f, length, kBladeThickness + 0.001f}},
            Paint::BladeEdge);
}

// A square turned on its corner closes the blade in a point.
void PointedTip(const Parts& knife, Paint paint, float width, float y, float x = 0) {
  const float side = width * 0.7f;
  Rimmed(knife, "tip", {Mesh::Box, {x, y, 0}, {side, side, kBladeThickness}, {0, 0, 45}}, paint);
}

void RoundTip(const Parts& knife, Paint paint, float width, float y) {
  Rimmed(knife, "tip", {Mesh::Sphere, {0, y, 0}, {width, width * 1.2f, kBladeThickness}}, paint);
}

void Gem(const Parts& knife, std::string name, Paint paint, Vector3 at, float size) {
  Rimmed(knife, std::move(name), {Mesh::Sphere, at, {size, size, size}}, paint);
}

// Segments that turn a little more each, bending away from the edge so its cutting side bulges.
void CurvedBlade(const Parts& knife, Paint paint, float width, float segmentLength, int segments,
                 float bendDegrees) {
  Vector3 start{0, kCollar, 0};
  for (int i = 0; i < segments; ++i) {
    const float turn = bendDegrees * static_cast<float>(i);
    const float radians = turn * engine::Mathf::Deg2Rad;
    const Vector3 along{-std::sin(radians), std::cos(radians), 0};
    const float taper = 1 - 0.12f * static_cast<float>(i);
    Rimmed(knife, "blade " + std::to_string(i),
           {Mesh::Box,
            start + along * (segmentLength / 2),
            {width * taper, segmentLength, kBladeThickness},
            {0, 0, turn}},
           paint);
    start = start + along * segmentLength;
  }
}

// Stacked blade pieces, each narrower than the one below, their backs in line: a blade that is
// broad at the heel and tapers to its point.
void TaperedBlade(const Parts& knife, Paint paint, std::initializer_list<float> widths, float pieceLength) {
  const float back = -*widths.begin() / 2;
  float y = kCollar;
  int piece = 0;
  for (float width : widths) {
    const float x = back + width / 2;
    Rimmed(knife, "blade " + std::to_string(piece++),
           {Mesh::Box, {x, y + pieceLength / 2, 0}, {width, pieceLength, kBladeThickness}}, paint);
    knife.Add("edge " + std::to_string(piece),
              {Mesh::Box,
               {x + width / 2 - 0.007f, y + pieceLength / 2, 0},
               {0.014f, pieceLength, kBladeThickness + 0.001f}},
              Paint::BladeEdge);
    y += pieceLength;
  }
  const float last = *(widths.end() - 1);
  PointedTip(knife, paint, last, y, back + last / 2);
}

void KitchenKnife(const Parts& knife) {
  Handle(knife, Paint::HandleBlack, 0.06f, 0.2f);
  Collar(knife, Paint::BladeDark, 0.08f);
  Blade(knife, Paint::BladeSteel, 0.095f, 0.2f);
  PointedTip(knife, Paint::BladeSteel, 0.095f, 0.215f, 0.012f);
}

void Santoku(const Parts& knife) {
  Handle(knife, Paint::HandleLightWood, 0.06f, 0.2f);
  Collar(knife, Paint::BladeDark, 0.08f);
  Blade(knife, Paint::BladeSteel, 0.16f, 0.24f);
  RoundTip(knife, Paint::BladeSteel, 0.16f, 0.255f);
  for (int i = 0; i < 3; ++i) {
    knife.Add("dimple " + std::to_string(i),
              {Mesh::Sphere, {0.02f, 0.08f + 0.08f * static_cast<float>(i), 0}, {0.02f, 0.03f, 0.018f}},
              Paint::BladeDark);
  }
}

void ChefsKnife(const Parts& knife) {
  Handle(knife, Paint::HandleBlack, 0.06f, 0.22f);
  for (int i = 0; i < 3; ++i) {
    knife.Add(
        "rivet " + std::to_string(i),
        {Mesh::Cylinder, {0, -0.05f - 0.07f * static_cast<float>(i), 0}, {0.02f, 0.045f, 0.02f}, {90, 0, 0}},
        Paint::Metal);
  }
  Collar(knife, Paint::BladeDark, 0.16f);
  TaperedBlade(knife, Paint::BladeSteel, {0.15f, 0.12f, 0.09f, 0.06f}, 0.1f);
}

void Cleaver(const Parts& knife) {
  Rimmed(knife, "handle", {Mesh::Cylinder, {0, -0.11f, 0}, {0.05f, 0.2f, 0.05f}}, Paint::HandleWood);
  Collar(knife, Paint::BladeDark, 0.06f);
  Blade(knife, Paint::BladeSteel, 0.2f, 0.28f, 0.05f);
  knife.Add("hole", {Mesh::Cylinder, {-0.01f, 0.25f, 0}, {0.04f, 0.025f, 0.04f}, {90, 0, 0}},
            Paint::HandleBlack);
}

// A long, even blade with big teeth along its edge and a rounded end, on a short handle.
void BreadKnife(const Parts& knife) {
  Handle(knife, Paint::HandleWood, 0.06f, 0.14f);
  Collar(knife, Paint::BladeDark, 0.075f);
  Blade(knife, Paint::BladeSteel, 0.075f, 0.5f);
  for (int i = 0; i < 9; ++i) {
    knife.Add("tooth " + std::to_string(i),
              {Mesh::Box,
               {0.0375f, 0.05f + 0.052f * static_cast<float>(i), 0},
               {0.035f, 0.035f, kBladeThickness},
               {0, 0, 45}},
              Paint::BladeEdge);
  }
  RoundTip(knife, Paint::BladeSteel, 0.075f, 0.515f);
}

// Its blade widens towards a broad, clipped end, and its grip ends in a hook.
void Machete(const Parts& knife) {
  Handle(knife, Paint::MacheteGrip, 0.065f, 0.22f);
  Rimmed(knife, "hook", {Mesh::Box, {0.04f, -0.23f, 0}, {0.11f, 0.05f, kHandleThickness}, {0, 0, -30}},
         Paint::MacheteGrip);
  Collar(knife, Paint::BladeDark, 0.1f);
  Blade(knife, Paint::BladeSteel, 0.09f, 0.26f);
  Rimmed(knife, "belly", {Mesh::Box, {0.03f, 0.37f, 0}, {0.17f, 0.2f, kBladeThickness}}, Paint::BladeSteel);
  Rimmed(knife, "clip", {Mesh::Box, {0.06f, 0.47f, 0}, {0.12f, 0.1f, kBladeThickness}, {0, 0, 35}},
         Paint::BladeSteel);
}

void Scimitar(const Parts& knife) {
  Handle(knife, Paint::SabreGrip, 0.05f, 0.2f);
  Gem(knife, "pommel", Paint::Gold, {0, -0.23f, 0}, 0.07f);
  Collar(knife, Paint::Gold, 0.22f);
  CurvedBlade(knife, Paint::BladeSteel, 0.1f, 0.14f, 4, 9);
}

void Katana(const Parts& knife) {
  Handle(knife, Paint::KatanaWrap, 0.045f, 0.26f);
  for (int i = 0; i < 4; ++i) {
    knife.Add(
        "wrap " + std::to_string(i),
        {Mesh::Box, {0, -0.06f - 0.06f * static_cast<float>(i), 0}, {0.022f, 0.022f, 0.042f}, {0, 0, 45}},
        Paint::Gold);
  }
  Rimmed(knife, "guard", {Mesh::Box, {0, 0, 0}, {0.13f, 0.03f, 0.06f}}, Paint::Gold);
  CurvedBlade(knife, Paint::BladeSteel, 0.045f, 0.15f, 4, 3);
}

// A short leaf-shaped blade over a wide cross-guard with rubies at its ends.
void GoldenDagger(const Parts& knife) {
  Handle(knife, Paint::HandleBlack, 0.05f, 0.16f);
  Gem(knife, "pommel", Paint::Ruby, {0, -0.2f, 0}, 0.08f);
  Collar(knife, Paint::Gold, 0.34f);
  for (float side : {-1.0f, 1.0f}) {
    Gem(knife, side < 0 ? "guard gem left" : "guard gem right", Paint::Ruby, {0.17f * side, 0, 0}, 0.07f);
  }
  Gem(knife, "jewel", Paint::Ruby, {0, 0, 0}, 0.05f);
  Blade(knife, Paint::Gold, 0.07f, 0.12f);
  Rimmed(knife, "leaf", {Mesh::Box, {0, 0.24f, 0}, {0.17f, 0.17f, kBladeThickness}, {0, 0, 45}}, Paint::Gold);
}

void CrystalSword(const Parts& knife) {
  Handle(knife, Paint::HandleBlack, 0.05f, 0.22f);
  Gem(knife, "pommel", Paint::Crystal, {0, -0.25f, 0}, 0.07f);
  Collar(knife, Paint::Gold, 0.24f);
  for (float side : {-1.0f, 1.0f}) {
    Gem(knife, side < 0 ? "gem left" : "gem right", Paint::Crystal, {0.12f * side, 0, 0}, 0.05f);
  }
  const float length = 0.5f;
  Rimmed(knife, "blade", {Mesh::Box, {0, kCollar + length / 2, 0}, {0.1f, length, 0.02f}}, Paint::Crystal);
  knife.Add("core", {Mesh::Box, {0, kCollar + length / 2, 0}, {0.03f, length - 0.04f, 0.022f}},
            Paint::CrystalCore);
  PointedTip(knife, Paint::Crystal, 0.1f, kCollar + length);
}

using KnifeShape = void (*)(const Parts& knife);

constexpr std::array<KnifeShape, kKnifeLookCount> kKnifeShapes = {
    KitchenKnife, Santoku,  ChefsKnife, Cleaver,      BreadKnife,
    Machete,      Scimitar, Katana,     GoldenDagger, CrystalSword,
};

// The corners of every part's box, in the look's own space.
template <typename Visit>
void ForEachCorner(const engine::GameObject& look, Visit visit) {
  for (const engine::MeshRenderer* part : look.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const Vector3 half = UnitExtents(part->mesh) * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 local{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                          corner & 4 ? half.z : -half.z};
      visit(look.transform().InverseTransformPoint(part->transform().TransformPoint(local)));
    }
  }
}

// Twirls the look about the middle of its length, scaled so that its farthest point reaches
// `reach` from the hub.
void CentreAndScale(engine::GameObject& look, float reach) {
  float low = std::numeric_limits<float>::max();
  float high = std::numeric_limits<float>::lowest();
  ForEachCorner(look, [&](Vector3 corner) {
    low = std::min(low, corner.y);
    high = std::max(high, corner.y);
  });
  const float middle = (low + high) / 2;
  float farthest = 0;
  ForEachCorner(
      look, [&](Vector3 corner) { farthest = std::max(farthest, std::hypot(corner.x, corner.y - middle)); });
  const float scale = reach / farthest;
  look.transform().SetLocalScale(Vector3::one() * scale);
  look.transform().SetLocalPosition({0, -middle * scale, 0});
}

// How far a knife's ends reach from its hub, growing from knife to knife.
float KnifeReach(int knife) {
  const float share = static_cast<float>(knife) / static_cast<float>(kKnifeLookCount - 1);
  return engine::Mathf::Lerp(kFirstReach, kLastReach, share);
}

}  // namespace

engine::GameObject& BuildKnifeLook(engine::Scene&, engine::GameObject& parent, int knife) {
  if (knife < 0 || knife >= kKnifeLookCount) {
    throw std::invalid_argument("knife looks: no knife " + std::to_string(knife) + " (there are " +
                                std::to_string(kKnifeLookCount) + ")");
  }
  const Parts look = Parts(parent).Group("knife look");
  kKnifeShapes[static_cast<std::size_t>(knife)](look);
  CentreAndScale(look.root(), KnifeReach(knife));
  return look.root();
}

}  // namespace scene
