#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace engine {

class Scene;

// Builds the objects of a scene; the engine runs their creation steps afterwards.
using SceneBuilder = std::function<void(Scene&)>;

// The frame loop over the current scene, the clocks, the platform services and the
// scenes by build index. One seeded random generator per scene load keeps runs repeatable.
class Application {
 public:
  explicit Application(Services services, std::uint64_t seed = 0);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Returns the build index of the added scene.
  int AddScene(SceneBuilder builder);
  // Replaces the current scene at once (start-up); the game uses Scene::LoadScene instead.
  void LoadSceneNow(int buildIndex);
  // Replaces the current scene at the end of this frame.
  void LoadScene(int buildIndex) { pendingLoad_ = buildIndex; }

  // One frame of the given real length.
  void Tick(double realDeltaSeconds);

  bool hasScene() const { return scene_ != nullptr; }
  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  Services& services() { return services_; }
  int loadCount() const { return loadCount_; }

 private:
  Services services_;
  std::uint64_t seed_;
  Time time_;
  std::vector<SceneBuilder> builders_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingLoad_;
  int loadCount_ = 0;
};

}  // namespace engine
