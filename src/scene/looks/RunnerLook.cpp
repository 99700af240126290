/*
 * Builds the runner's figure and the tray from primitives, as two separate looks that each hang
 * under the parent they are given. Legs, body and head are placed in one space with the soles at y
 * = 0 and the face towards +z, and paired parts are mirrored by a side of -1 or 1. The hand
 * position is shared by the body and the tray, which keeps the tray at the hands' height.
 */
#include "scene/looks/RunnerLook.h"

#include <string>

#include "engine/core/GameObject.h"
#include "scene/looks/LookParts.h"

namespace scene {
namespace {

using engine::Vector3;

// The arms run from the shoulders forwards and down to the hands under the tray's rim.
constexpr float kArmPitch = -59;
// The right hand's centre; the left one negates x. The arms do not follow it: their lower ends
// reach about y = 0.71, z = 0.36 through their own centre and pitch, so moving the hand means
// adjusting those too.
constexpr Vector3 kHand{0.17f, 0.72f, 0.34f};

void Legs(const Parts& look) {
  for (float side : {-1.0f, 1.0f}) {
    const char* name = side < 0 ? "left" : "right";
    const float x = 0.11f * side;
    // The group stays at the look's origin and x is applied to the parts, so turning a leg group
    // would swing it about the ground between the feet, not about the hip.
    const Parts leg = look.Group(std::string("leg ") + name);
    leg.Add("sole", {Mesh::Box, {x, 0.015f, 0.03f}, {0.17f, 0.03f, 0.27f}}, Paint::Sole);
    leg.Add("shoe", {Mesh::Box, {x, 0.07f, 0.03f}, {0.16f, 0.09f, 0.25f}}, Paint::Shoe);
    leg.Add("shin", {Mesh::Capsule, {x, 0.26f, 0}, {0.12f, 0.36f, 0.12f}}, Paint::Skin);
  }
  look.Add("shorts", {Mesh::Box, {0, 0.5f, 0}, {0.36f, 0.18f, 0.24f}}, Paint::Shorts);
}

void Body(const Parts& look) {
  look.Add("body", {Mesh::Capsule, {0, 0.76f, 0}, {0.38f, 0.5f, 0.28f}}, Paint::Shirt);
  for (float side : {-1.0f, 1.0f}) {
    const char* name = side < 0 ? "left" : "right";
    look.Add(std::string("arm ") + name,
             {Mesh::Capsule, {0.195f * side, 0.82f, 0.17f}, {0.1f, 0.44f, 0.1f}, {kArmPitch, 0, 0}},
             Paint::Shirt);
    look.Add(std::string("hand ") + name,
             {Mesh::Sphere, {kHand.x * side, kHand.y, kHand.z}, {0.1f, 0.1f, 0.1f}}, Paint::Skin);
  }
}

// A big round head, as friendly figures have: the face looks ahead, the hair covers the back.
void Head(const Parts& look) {
  const Parts head = look.Group("head", {{0, 1.15f, 0}});
  head.Add("face", {Mesh::Sphere, {0, 0, 0}, {0.4f, 0.4f, 0.4f}}, Paint::Skin);
  head.Add("hair", {Mesh::Sphere, {0, 0.12f, -0.03f}, {0.43f, 0.28f, 0.43f}}, Paint::Hair);
  for (float side : {-1.0f, 1.0f}) {
    const char* name = side < 0 ? "left" : "right";
    // The face is a sphere of radius 0.2, whose surface lies at about z = 0.183 here. Eyes centred
    // at 0.18 are half sunk and stand out a little.
    head.Add(std::string("eye ") + name, {Mesh::Sphere, {0.075f * side, 0.03f, 0.18f}, {0.06f, 0.08f, 0.04f}},
             Paint::Pupil);
    head.Add(std::string("cheek ") + name,
             {Mesh::Sphere, {0.12f * side, -0.04f, 0.16f}, {0.07f, 0.04f, 0.02f}}, Paint::Cheek);
    head.Add(std::string("ear ") + name, {Mesh::Sphere, {0.2f * side, 0, 0}, {0.08f, 0.1f, 0.06f}},
             Paint::Skin);
  }
  head.Add("smile", {Mesh::Box, {0, -0.07f, 0.19f}, {0.1f, 0.025f, 0.02f}}, Paint::Mouth);
}

}  // namespace

engine::GameObject& BuildRunnerLook(engine::Scene&, engine::GameObject& parent) {
  const Parts look = Parts(parent).Group("runner look");
  Legs(look);
  Body(look);
  Head(look);
  return look.root();
}

engine::GameObject& BuildTrayLook(engine::Scene&, engine::GameObject& parent) {
  // Lines up with the hands when its parent shares the runner's space. The rim's underside then
  // lies at y = 0.72, the height of the hands' centres.
  const Parts tray = Parts(parent).Group("tray", {{0, kHand.y + 0.02f, 0.4f}});
  tray.Add("rim", {Mesh::Cylinder, {0, -0.01f, 0}, {0.5f, 0.02f, 0.34f}}, Paint::TrayRim);
  // Reaches 0.01 down into the rim and 0.02 above it, so no two faces coincide.
  tray.Add("top", {Mesh::Cylinder, {0, 0.005f, 0}, {0.46f, 0.03f, 0.3f}}, Paint::TrayMetal);
  return tray.root();
}

}  // namespace scene
