#include "engine/core/Application.h"

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"

namespace engine {

Application::Application(Services services, std::uint64_t seed) : services_(services), seed_(seed) {}

Application::~Application() = default;

int Application::AddScene(SceneBuilder builder) {
  builders_.push_back(std::move(builder));
  return static_cast<int>(builders_.size()) - 1;
}

void Application::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(builders_.size())) {
    throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
  }
  pendingLoad_.reset();
  scene_.reset();
  // A level starts at normal speed, whatever the scene before left running (the boss's slow
  // motion ends with its scene, not where it would have set the speed back).
  time_.SetTimeScale(1);
  // Each load gets its own stream of numbers, fixed by the run's seed and the load count.
  const std::uint64_t sceneSeed = seed_ * 0x9E3779B97F4A7C15ULL + static_cast<std::uint64_t>(loadCount_);
  ++loadCount_;
  scene_ = std::make_unique<Scene>(*this, buildIndex, sceneSeed);
  const SceneBuilder& build = builders_[static_cast<std::size_t>(buildIndex)];
  if (build) build(*scene_);
  scene_->FinishLoading();
}

void Application::Tick(double realDeltaSeconds) {
  time_.BeginFrame(realDeltaSeconds);
  while (time_.TakeFixedStep()) scene_->FixedStep();
  time_.EndFixedSteps();
  scene_->UpdateStep();
  scene_->RoutineStep();
  scene_->LateUpdateStep();
  scene_->EndOfFrame();
  if (pendingLoad_) LoadSceneNow(*pendingLoad_);
}

}  // namespace engine
