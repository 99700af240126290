/*
 * Builds the things a level can end with: a checkered strip between two balloon-topped posts, the
 * same with a banner overhead, or a ringed target on a stand. Each builder makes one named group
 * under the given parent, hangs its parts in that group's own space and returns the group's root,
 * so a caller can move the whole look as one. The strip and post helpers are shared by both finish
 * lines, so a change to either shows in both. The runner's side is −z throughout.
 */
#include "scene/looks/FinishLooks.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/LookParts.h"

namespace scene {
namespace {

using engine::Vector3;

constexpr float kSquare = 0.25f;
// The posts stand just beyond the kerbs.
constexpr float kPostX = 2.85f;
constexpr float kPostHeight = 3;
constexpr float kBannerHeight = 0.6f;

// Two rows of squares: a light strip with the dark squares laid on it.
void CheckeredStrip(const Parts& look) {
  look.Add("checker", Part{Mesh::Box, {0, 0.005f, 0}, {kFinishStripWidth, 0.01f, 2 * kSquare}}.Flat(),
           Paint::CheckerLight);
  // The cast rounds down, so a width that is not a whole number of squares leaves a plain light
  // remainder at the right end.
  const int columns = static_cast<int>(kFinishStripWidth / kSquare);
  for (int column = 0; column < columns; ++column) {
    const float x = -kFinishStripWidth / 2 + kSquare * (column + 0.5f);
    const float z = (column % 2 == 0) ? -kSquare / 2 : kSquare / 2;
    // The light strip's top is at 0.01 and a dark square spans 0.010 to 0.012, so it shows just
    // above the strip instead of flickering in the same plane.
    look.Add("square " + std::to_string(column),
             Part{Mesh::Box, {x, 0.011f, z}, {kSquare, 0.002f, kSquare}}.Flat(), Paint::CheckerDark);
  }
}

void Post(const Parts& look, const char* name, float x) {
  const Parts post = look.Group(name, {{x, 0, 0}});
  post.Add("pole", Part{Mesh::Cylinder, {0, kPostHeight / 2, 0}, {0.18f, kPostHeight, 0.18f}}.Grounded(0.45f),
           Paint::FinishPost);
  post.Add("foot", {Mesh::Cylinder, {0, 0.05f, 0}, {0.4f, 0.1f, 0.4f}}, Paint::Banner);
  const Paint balloons[] = {Paint::BalloonRed, Paint::BalloonBlue, Paint::BalloonYellow};
  const Vector3 offsets[] = {{-0.2f, 0.3f, 0}, {0.2f, 0.35f, 0.05f}, {0, 0.6f, -0.05f}};
  for (int i = 0; i < 3; ++i) {
    post.Add("balloon " + std::to_string(i),
             {Mesh::Sphere, Vector3{0, kPostHeight, 0} + offsets[i], {0.4f, 0.48f, 0.4f}}, balloons[i]);
  }
}

void Banner(const Parts& look) {
  const float width = 2 * kPostX;
  // With a height of 0.6 this gives 2.6: the banner spans 2.3 to 2.9, its top edge 0.1 below the
  // posts' tops.
  const float y = kPostHeight - kBannerHeight / 2 - 0.1f;
  look.Add("banner", {Mesh::Box, {0, y, 0}, {width, kBannerHeight, 0.08f}}, Paint::Banner);
  for (float edge : {-1.0f, 1.0f}) {
    look.Add(edge < 0 ? "trim bottom" : "trim top",
             {Mesh::Box, {0, y + edge * kBannerHeight / 2, 0}, {width, 0.07f, 0.12f}}, Paint::BannerTrim);
  }
  // A row of checker flags on the banner's face towards the runner.
  for (int i = 0; i < 7; ++i) {
    // Centres run from -1.8 to 1.8 with gaps of 0.3; the flags' backs, at z = -0.04, meet the
    // banner's front face.
    look.Add("flag " + std::to_string(i), {Mesh::Box, {-1.8f + 0.6f * i, y, -0.05f}, {0.3f, 0.3f, 0.02f}},
             (i % 2 == 0) ? Paint::CheckerDark : Paint::CheckerLight);
  }
}

// Outermost first, matched by index with the paints below; a larger kTargetRingCount would still
// compile, giving the extra rings a radius of 0.
constexpr float kRingRadii[kTargetRingCount] = {0.8f, 0.6f, 0.4f, 0.2f};
constexpr Paint kRingPaints[kTargetRingCount] = {Paint::TargetRed, Paint::TargetWhite, Paint::TargetBlue,
                                                 Paint::TargetGold};
// Each inner ring stands a little nearer the runner, so the discs never fight over one plane.
constexpr float kRingStep = 0.02f;

void Stand(const Parts& look) {
  look.Add("stand foot", {Mesh::Box, {0, 0.05f, 0.08f}, {0.9f, 0.1f, 0.45f}}, Paint::TargetStand);
  look.Add("stand pole",
           {Mesh::Cylinder, {0, kTargetCentreHeight / 2, 0.08f}, {0.12f, kTargetCentreHeight, 0.12f}},
           Paint::TargetStand);
}

}  // namespace

engine::GameObject& BuildFinishLineLook(engine::Scene&, engine::GameObject& parent) {
  const Parts look = Parts(parent).Group("finish line");
  CheckeredStrip(look);
  Post(look, "post left", -kPostX);
  Post(look, "post right", kPostX);
  return look.root();
}

engine::GameObject& BuildFinishLook(engine::Scene&, engine::GameObject& parent) {
  const Parts look = Parts(parent).Group("finish look");
  CheckeredStrip(look);
  Post(look, "post left", -kPostX);
  Post(look, "post right", kPostX);
  Banner(look);
  return look.root();
}

float TargetRingRadius(int ring) {
  if (ring < 0 || ring >= kTargetRingCount) {
    throw std::out_of_range("target finish: no ring " + std::to_string(ring) + " (there are " +
                            std::to_string(kTargetRingCount) + ")");
  }
  return kRingRadii[ring];
}

engine::GameObject& BuildTargetFinishLook(engine::Scene&, engine::GameObject& parent) {
  const Parts look = Parts(parent).Group("target look");
  Stand(look);
  for (int i = 0; i < kTargetRingCount; ++i) {
    const Parts ring = look.Group("ring " + std::to_string(i), {{0, kTargetCentreHeight, -kRingStep * i}});
    // Taking the size from TargetRingRadius keeps the drawn discs equal to the radii callers are
    // told; ring 0 is 1.6 across.
    const float across = 2 * TargetRingRadius(i);
    // The quarter turn about x points the cylinder's flat face along z, towards the runner.
    ring.Add("disc", {Mesh::Cylinder, {}, {across, 0.06f, across}, {90, 0, 0}}, kRingPaints[i]);
  }
  return look.root();
}

}  // namespace scene
