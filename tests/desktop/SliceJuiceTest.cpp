// The renderer's own slice effect: what starts one, what does not, and what fire mode adds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/sdl/render/SliceJuice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;

// Drops per cut: juice, embers in fire mode, and one flash.
constexpr std::size_t kJuice = 30 + 1;
constexpr std::size_t kBurntJuice = 12 + 18 + 1;

// Twelve models stand in one scene and share a single two-part model. The effect keeps its state
// between updates, so a test first calls Update to let it see them, then deactivates some and
// updates again to have their leaving noticed.
class SliceJuiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto model = std::make_shared<engine::Model>();
    model->parts.resize(2);
    for (int i = 0; i < 12; ++i) {
      GameObject& look = fixture_.scene().CreateObject("look 0");
      look.transform().SetPosition({0, 0, static_cast<float>(i)});
      look.AddComponent<engine::ModelRenderer>().model = model;
      looks_.push_back(&look);
    }
  }

  // Advances the effect by one frame, counting how often it asks for a model's colours.
  void Update(float seconds = 1.0f / 60, bool fireMode = false) {
    juice_.Update(registry(), seconds, fireMode, [this](const engine::ModelRenderer&, const engine::Model&) {
      ++colourLookups_;
      return app::CutColours{};
    });
  }
  const engine::RenderRegistry& registry() { return engine::RenderRegistry::Of(fixture_.scene()); }

  testing_support::SceneFixture fixture_;
  std::vector<GameObject*> looks_;
  app::SliceJuice juice_;
  int colourLookups_ = 0;
};

TEST_F(SliceJuiceTest, AModelThatLeavesIsCutOnceAndItsJuiceFliesOutItsTime) {
  Update();
  // A second frame with the same models must neither cut nor ask for colours again, hence 12
  // lookups and not 24.
  Update();
  EXPECT_EQ(juice_.cutCount(), 0u) << "nothing left";
  EXPECT_EQ(colourLookups_, 12) << "each standing model's colours are asked for once";
  looks_[3]->SetActive(false);
  Update();
  EXPECT_EQ(juice_.cutCount(), 1u);
  EXPECT_EQ(juice_.dropCount(), kJuice);
  Update();
  EXPECT_EQ(juice_.cutCount(), 1u) << "cut once";
  // One second outlasts the juice, so the cut and its drops are both gone.
  Update(1.0f);
  EXPECT_EQ(juice_.cutCount(), 0u);
  EXPECT_EQ(juice_.dropCount(), 0u);
}

TEST_F(SliceJuiceTest, FireModeThrowsEmbersAndLessJuice) {
  Update();
  looks_[0]->SetActive(false);
  // Two leaving in one frame still count as cuts, each with its own full set of drops.
  looks_[1]->SetActive(false);
  Update(1.0f / 60, true);
  EXPECT_EQ(juice_.cutCount(), 2u);
  EXPECT_EQ(juice_.dropCount(), 2 * kBurntJuice);
}

TEST_F(SliceJuiceTest, ManyLeavingAtOnceIsATearDownAndCutsNothing) {
  Update();
  looks_[0]->SetActive(false);
  Update();
  ASSERT_EQ(juice_.cutCount(), 1u);
  // The first is already inactive, so eleven leave together. That also clears the juice still
  // flying from the earlier cut, which is why both counts drop to zero.
  for (GameObject* look : looks_) look->SetActive(false);
  Update();
  EXPECT_EQ(juice_.cutCount(), 0u);
  EXPECT_EQ(juice_.dropCount(), 0u);
}

TEST_F(SliceJuiceTest, AnotherSceneStartsAfreshWithoutCuttingWhatTheLastOneHad) {
  Update();
  testing_support::SceneFixture other;
  // The other scene is empty, so all twelve seem to have left; the change of registry must not be
  // taken for cuts.
  juice_.Update(engine::RenderRegistry::Of(other.scene()), 1.0f / 60, false,
                [](const engine::ModelRenderer&, const engine::Model&) { return app::CutColours{}; });
  EXPECT_EQ(juice_.cutCount(), 0u);
  EXPECT_EQ(juice_.dropCount(), 0u);
}

}  // namespace
