// Setting every label of the level's screens in its box with the font's metrics, as the window
// does for each frame it draws and the headless report once at its end.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/UiFontFiles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "scene/LevelScene.h"

namespace {

struct LevelUi {
  engine::MemorySettingsStore store;
  engine::Screen screen;
  engine::Application application{Services(), 1};

  LevelUi() {
    application.AddScene(scene::BuildLevelScene);
    application.LoadSceneNow(0);
  }
  engine::Services Services() {
    engine::Services services;
    services.SetStore(store);
    services.SetScreen(screen);
    return services;
  }
  // Every label of every screen, shown or not.
  std::vector<const engine::Text*> Labels() {
    std::vector<const engine::Text*> labels;
    for (engine::GameObject* root : application.scene().RootObjects()) {
      for (const engine::Text* text : root->GetComponentsInChildren<engine::Text>(true))
        labels.push_back(text);
    }
    return labels;
  }
};

void LayOutEveryLabel(benchmark::State& state) {
  LevelUi level;
  const engine::UiTypefaces faces = app::LoadUiTypefaces();
  const std::vector<const engine::Text*> labels = level.Labels();
  for (auto _ : state) {
    for (const engine::Text* label : labels) benchmark::DoNotOptimize(engine::LayOutText(*label, faces));
  }
  state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(LayOutEveryLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
