#pragma once

#include <functional>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/MemorySettingsStore.h"

namespace testing_support {

// An application with one scene (built by the given function) and in-memory services,
// stepped by frames of 1/60 s like a headless run.
class SceneFixture {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit SceneFixture(engine::SceneBuilder build = {}) : application_(MakeServices(), 7) {
    application_.AddScene(std::move(build));
    application_.LoadSceneNow(0);
  }

  engine::Application& application() { return application_; }
  engine::Scene& scene() { return application_.scene(); }
  engine::Time& time() { return application_.time(); }
  engine::MemorySettingsStore& store() { return store_; }

  void Frames(int count, double frameSeconds = kFrame) {
    for (int i = 0; i < count; ++i) application_.Tick(frameSeconds);
  }
  // Runs frames until at least this much real time has passed.
  void RunFor(double seconds, double frameSeconds = kFrame) {
    const double end = application_.time().realSeconds() + seconds - 1e-9;
    while (application_.time().realSeconds() < end) application_.Tick(frameSeconds);
  }

 private:
  engine::Services MakeServices() {
    engine::Services services;
    services.SetStore(store_);
    return services;
  }

  engine::MemorySettingsStore store_;
  engine::Application application_;
};

}  // namespace testing_support
