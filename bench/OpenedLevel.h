#pragma once

#include "engine/core/Application.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Screen.h"
#include "scene/LevelScene.h"

namespace bench {

// The first level loaded as a fresh game opens it, on a store in memory and a 540 x 960 screen.
struct OpenedLevel {
  engine::MemorySettingsStore store;
  engine::Screen screen;
  engine::Application application{Services(), 1};

  OpenedLevel() {
    application.AddScene(scene::BuildLevelScene);
    application.LoadSceneNow(0);
  }
  engine::Services Services() {
    engine::Services services;
    services.SetStore(store);
    services.SetScreen(screen);
    return services;
  }
};

}  // namespace bench
