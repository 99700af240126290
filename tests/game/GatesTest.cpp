/*
 * Builds gates in a test scene and reads back their label texts, panel colours and trigger
 * contacts. MakeGate creates the object tree and fills in the gate's pointers inside
 * SceneFixture's build callback; the tests set amount, kind and colour there too and assert once
 * the fixture is constructed. The gate pointers the tests keep belong to the fixture's scene, so
 * they are good for as long as the fixture lives. One test drives a kinematic runner through three
 * gates frame by frame, and another copies a gate from a template and then destroys the copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/gates/Gate.h"
#include "game/gates/GateColorType.h"
#include "game/gates/GateTrigger.h"
#include "game/gates/SizeGate.h"
#include "game/gates/SizeGateType.h"
#include "support/SceneFixture.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using testing_support::SceneFixture;

// The panel material the scene data gives every gate.
std::shared_ptr<engine::Material> SharedPanelMaterial() {
  return std::make_shared<engine::Material>(Color{0.5f, 0.5f, 0.5f, 1}, "Gate");
}

// A gate as the scene editor lays it out: two labels and a panel with a trigger collider,
// drawn with a shared material.
template <class T>
T& MakeGate(Scene& scene, const std::string& name, Vector3 position,
            const std::shared_ptr<engine::Material>& material, engine::Transform* parent = nullptr) {
  GameObject& object = scene.CreateObject(name, parent);
  object.transform().SetPosition(position);
  // The component is added before its labels and panel exist, so its pointers can lead to them
  // only after the lines below; nothing may use the gate's parts before this function returns.
  T& gate = object.AddComponent<T>();
  gate._typeText = &scene.CreateObject("Type", &object.transform()).AddComponent<engine::Text>();
  gate._valueText = &scene.CreateObject("Value", &object.transform()).AddComponent<engine::Text>();
  GameObject& panel = scene.CreateObject("Panel", &object.transform());
  // The renderer and the GateTrigger share the panel object, because PanelColor finds the renderer
  // through the trigger's GetComponent.
  panel.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh::Box, material);
  auto& collider = panel.AddComponent<engine::BoxCollider>();
  collider.SetSize({4, 3, 0.2f});
  collider.SetIsTrigger(true);
  gate.gateTrigger = &panel.AddComponent<GateTrigger>();
  return gate;
}

// Reads the material the renderer holds now, which after tinting is expected to be the gate's own
// and not the one passed to MakeGate.
Color PanelColor(const Gate& gate) {
  return gate.gateTrigger->GetComponent<engine::MeshRenderer>()->sharedMaterial()->color;
}

struct TextCase {
  const char* name;
  // Ten times this value is the number on the label, so 0.25 shows as 2.5 cm.
  float addSize;
  SizeGateType type;
  const char* typeText;
  const char* valueText;
};

class SizeGateTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SizeGateTextTest, FillsItsLabelsWithTheKindOfChangeAndTheAmountInCentimetres) {
  const TextCase& text = GetParam();
  SizeGate* gate = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    gate = &MakeGate<SizeGate>(scene, "Gate", {}, SharedPanelMaterial());
    gate->SetAddSize(text.addSize);
    gate->SetSizeGateType(text.type);
  });

  EXPECT_EQ(gate->_typeText->text(), text.typeText);
  EXPECT_EQ(gate->_valueText->text(), text.valueText);
}

// The sign on the label follows the amount and not the kind: RemoveWidth with 0 still reads "+ 0
// cm". A negative amount gets a leading space and its own minus, so -0.5 times 10 gives " -5 cm".
INSTANTIATE_TEST_SUITE_P(
    Gates, SizeGateTextTest,
    testing::Values(TextCase{"InitialValues", 1, SizeGateType::AddWidth, "Add Width", "+ 10 cm"},
                    TextCase{"NegativeCarriesItsOwnSign", -0.5f, SizeGateType::RemoveHeight, "Remove Height",
                             " -5 cm"},
                    TextCase{"ZeroCountsAsPositive", 0, SizeGateType::RemoveWidth, "Remove Width", "+ 0 cm"},
                    TextCase{"HalfCentimetre", 0.25f, SizeGateType::AddHeight, "Add Height", "+ 2.5 cm"},
                    TextCase{"ShortestText", 0.1f, SizeGateType::AddWidth, "Add Width", "+ 1 cm"},
                    TextCase{"EditorMinimum", -1.5f, SizeGateType::RemoveWidth, "Remove Width", " -15 cm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SizeGateTest, ATypeWithoutATextIsAnErrorNamingItsNumber) {
  // This gate has no scene and no labels, so the error must come from the type alone.
  SizeGate gate;
  gate.SetSizeGateType(static_cast<SizeGateType>(7));
  try {
    (void)gate.GetTypeText();
    // Without this line a call that throws nothing would pass unnoticed; catching by hand also
    // lets the message be compared.
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Don't have 7 implementation");
  }
}

struct ColorCase {
  const char* name;
  GateColorType colorType;
  // The colour at full opacity, as GetGateColor returns it; the panel gets the same colour with
  // alpha 0.3.
  Color full;
};

class GateColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(GateColorTest, TintsItsOwnPanelMaterialAtThirtyPercentOpacity) {
  const ColorCase& color = GetParam();
  const std::shared_ptr<engine::Material> shared = SharedPanelMaterial();
  Gate* gate = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    gate = &MakeGate<Gate>(scene, "Gate", {}, shared);
    gate->SetGateColorType(color.colorType);
    // Written while the scene is built, so a plain gate that filled its labels on starting up
    // would overwrite it and fail the last check.
    gate->_typeText->SetText("designed");
  });

  Color panel = color.full;
  panel.a = 0.3f;
  EXPECT_EQ(PanelColor(*gate), panel);
  EXPECT_EQ(gate->GetGateColor(), color.full);
  EXPECT_EQ(shared->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the shared material is left as it was";
  // MakeGate links the gate to its trigger but not the other way round, so this back link has to
  // come from the gate code itself.
  EXPECT_EQ(gate->gateTrigger->Gate(), gate);
  EXPECT_EQ(gate->_typeText->text(), "designed") << "a plain gate sets no texts";
}

INSTANTIATE_TEST_SUITE_P(Colors, GateColorTest,
                         testing::Values(ColorCase{"DefaultIsWhite", GateColorType::Default, Color::white()},
                                         ColorCase{"Red", GateColorType::Red, Color::red()},
                                         ColorCase{"Green", GateColorType::Green, Color::green()}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the trigger contacts of the runner.
class ContactCounter : public engine::Behaviour<ContactCounter> {
 public:
  std::vector<std::string> touched;

 private:
  void OnTriggerEnter(engine::Collider& other) override { touched.push_back(other.gameObject().name()); }
};

TEST(GateTest, TheRunnerPassesThroughEveryKindOfGateUntouched) {
  std::vector<Gate*> gates;
  ContactCounter* runner = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    // All three gates start from one material, yet their panels must keep separate tints.
    const auto material = SharedPanelMaterial();
    auto& width = MakeGate<SizeGate>(scene, "Width", {0, 0, 2}, material);
    width.SetGateColorType(GateColorType::Green);
    auto& height = MakeGate<SizeGate>(scene, "Height", {0, 0, 4}, material);
    height.SetAddSize(-1.5f);
    height.SetSizeGateType(SizeGateType::RemoveHeight);
    height.SetGateColorType(GateColorType::Red);
    auto& plain = MakeGate<Gate>(scene, "Plain", {0, 0, 6}, material);
    gates = {&width, &height, &plain};

    GameObject& body = scene.CreateObject("Runner");
    body.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    body.AddComponent<engine::BoxCollider>();
    runner = &body.AddComponent<ContactCounter>();
  });
  // One frame passes before the texts and colours are noted, so what the gates do on starting up
  // is not mistaken for an effect of the runner.
  fixture.Frames(1, 0.02);
  std::vector<std::string> texts;
  std::vector<Color> colors;
  for (const Gate* gate : gates) {
    texts.push_back(gate->_typeText->text() + gate->_valueText->text());
    colors.push_back(PanelColor(*gate));
  }

  // Forty steps of 0.2 end at z = 8, past the last gate at 6. A step is no longer than the panel
  // is deep, so the runner cannot jump over one; step 10, for example, lands at z = 2, on the
  // first gate.
  for (int step = 1; step <= 40; ++step) {
    runner->transform().SetPosition({0, 0, step * 0.2f});
    fixture.Frames(1, 0.02);
  }

  // The collider sits on the panel child, so that name is noted, once for each gate passed.
  EXPECT_EQ(runner->touched, (std::vector<std::string>{"Panel", "Panel", "Panel"}));
  EXPECT_EQ(runner->transform().localScale(), Vector3::one());
  for (std::size_t i = 0; i < gates.size(); ++i) {
    SCOPED_TRACE(gates[i]->gameObject().name());
    EXPECT_FALSE(gates[i]->gameObject().isDestroying());
    EXPECT_TRUE(gates[i]->gameObject().activeSelf());
    EXPECT_EQ(gates[i]->_typeText->text() + gates[i]->_valueText->text(), texts[i]);
    EXPECT_EQ(PanelColor(*gates[i]), colors[i]);
  }
}

TEST(GateTest, ACopiedGateLabelsAndColoursItsOwnPartsAndDestroyRemovesIt) {
  GameObject* gateTemplate = nullptr;
  SceneFixture fixture([&](Scene& scene) {
    auto& gate = MakeGate<SizeGate>(scene, "Gate", {}, SharedPanelMaterial(),
                                    &scene.CreateTemplate("Gates").transform());
    // Kind and colour are set on the template, so the copy shows the right label and tint only if
    // Instantiate carries them over.
    gate.SetSizeGateType(SizeGateType::AddHeight);
    gate.SetGateColorType(GateColorType::Red);
    gateTemplate = &gate.gameObject();
  });

  GameObject& copy = fixture.scene().Instantiate(*gateTemplate);
  fixture.Frames(1);
  auto* gate = copy.GetComponent<SizeGate>();
  ASSERT_NE(gate, nullptr);
  // A pointer still leading to the template's label would have the template as its parent, so
  // these checks prove the references were moved to the copy's own children.
  EXPECT_EQ(&gate->_typeText->gameObject().transform().parent()->gameObject(), &copy);
  EXPECT_EQ(&gate->_valueText->gameObject().transform().parent()->gameObject(), &copy);
  EXPECT_EQ(gate->_typeText->text(), "Add Height");
  EXPECT_EQ(&gate->gateTrigger->gameObject().transform().parent()->gameObject(), &copy);
  EXPECT_EQ(PanelColor(*gate), (Color{1, 0, 0, 0.3f}));
  EXPECT_EQ(gate->gateTrigger->Gate(), gate);

  gate->Destroy();
  EXPECT_TRUE(copy.isDestroying());
  fixture.Frames(1);
  // The template's gate bears this name too, so a null result also shows that Find passes over
  // templates.
  EXPECT_EQ(fixture.scene().Find("Gate"), nullptr);
}

}  // namespace
}  // namespace game
