// Setting every label of the level's screens in its box with the font's metrics, as the window
// does for each frame it draws and the headless report once at its end.
#include <benchmark/benchmark.h>

#include <vector>

#include "OpenedLevel.h"
#include "app/UiFontFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace {

// Every label of every screen, shown or not.
std::vector<const engine::Text*> Labels(engine::Scene& scene) {
  std::vector<const engine::Text*> labels;
  for (engine::GameObject* root : scene.RootObjects()) {
    for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>(true)) labels.push_back(text);
  }
  return labels;
}

void LayOutEveryLabel(benchmark::State& state) {
  bench::OpenedLevel level;
  const engine::UiTypefaces faces = app::LoadUiTypefaces();
  const std::vector<const engine::Text*> labels = Labels(level.application.scene());
  for (auto _ : state) {
    for (const engine::Text* label : labels) benchmark::DoNotOptimize(engine::LayOutText(*label, faces));
  }
  state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(LayOutEveryLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
