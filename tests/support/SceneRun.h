#pragma once

// A scene made by a builder (the whole level by default) running in an application with an
// in-memory store, a recorded sound output and a screen of a chosen size, stepped in frames of
// 1/60 s.
#include <cstdint>
#include <utility>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "game/managers/Global.h"
#include "scene/LevelScene.h"

namespace testing_support {

class SceneRun {
 public:
  explicit SceneRun(engine::SceneBuilder build = scene::BuildLevelScene, int width = 540, int height = 960,
                    std::uint64_t seed = 5)
      : application_(Services(), seed) {
    screen_.Resize(width, height);
    application_.AddScene(std::move(build));
    application_.LoadSceneNow(0);
  }
  SceneRun(const SceneRun&) = delete;
  SceneRun& operator=(const SceneRun&) = delete;
  // The level's managers register themselves in the registry, which outlives the scene; leave it
  // as the run found it.
  ~SceneRun() {
    game::Global::gameManager = nullptr;
    game::Global::screensManager = nullptr;
    game::Global::prefabsManager = nullptr;
    game::Global::soundsManager = nullptr;
    game::Global::vibrationsManager = nullptr;
    game::Global::musicsManager = nullptr;
    game::Global::curveAnimManager = nullptr;
  }

  engine::Scene& scene() { return application_.scene(); }
  engine::Application& application() { return application_; }
  engine::MemorySettingsStore& store() { return store_; }
  const engine::RecordingAudioBackend& audio() const { return audio_; }
  const engine::Screen& screen() const { return screen_; }
  engine::Screen& screen() { return screen_; }
  void RunFor(double seconds) {
    for (double passed = 0; passed < seconds; passed += 1.0 / 60) application_.Tick(1.0 / 60);
  }

 private:
  engine::Services Services() {
    engine::Services services;
    services.SetStore(store_);
    services.SetScreen(screen_);
    services.SetAudio(audio_);
    return services;
  }

  engine::MemorySettingsStore store_;
  engine::RecordingAudioBackend audio_;
  engine::Screen screen_;
  engine::Application application_;
};

}  // namespace testing_support
