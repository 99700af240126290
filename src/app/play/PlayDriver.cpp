/*
 * Plays a running game from a script and, when asked for, an autopilot, both moving fingers
 * through one shared Touches. Launch makes the first load and then the driver. After that the
 * caller runs Act before a frame and FollowLoads after it, so that the next move is decided on a
 * view of the scene now loaded. A change in the load count is the sign that the view is out of
 * date.
 */
#include "app/play/PlayDriver.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"

namespace app {

std::unique_ptr<PlayDriver> PlayDriver::Launch(engine::Application& application,
                                               engine::SceneBuilder levelScene, engine::SettingsStore& store,
                                               ScriptedKeyboard& keyboard, std::vector<ScriptCommand> script,
                                               int autopilotLevels) {
  application.AddScene(std::move(levelScene));
  // Read before the load: a very first start writes the first-start values once the level is built.
  const int firstLevel = store.GetInt(game::PrefsKeys::LEVEL);
  application.LoadSceneNow(0);
  return std::make_unique<PlayDriver>(application, store, keyboard, std::move(script), autopilotLevels,
                                      firstLevel);
}

// The level scene must already be loaded, as the view searches it here. script_ and autopilot_ are
// handed touches_, which is declared before them and so is built first and destroyed last.
PlayDriver::PlayDriver(engine::Application& application, engine::SettingsStore& store,
                       ScriptedKeyboard& keyboard, std::vector<ScriptCommand> script, int autopilotLevels,
                       int firstLevel)
    : application_(&application),
      store_(&store),
      touches_(application),
      script_(std::move(script), application, touches_, keyboard),
      level_(std::make_unique<LevelView>(application.scene(), firstLevel)),
      viewedLoad_(application.loadCount()) {
  // With 0 levels or fewer there is no autopilot, and only the script can finish the run.
  if (autopilotLevels > 0) autopilot_.emplace(autopilotLevels, touches_);
}

void PlayDriver::Act(double now) {
  script_.RunDue(now);
  if (autopilot_) autopilot_->Act(*level_, viewedLoad_, now);
}

void PlayDriver::FollowLoads() {
  if (application_->loadCount() == viewedLoad_) return;
  // The old view points into the scene that was replaced, so a new one is made with the level
  // number saved by now.
  level_ = std::make_unique<LevelView>(application_->scene(), store_->GetInt(game::PrefsKeys::LEVEL));
  viewedLoad_ = application_->loadCount();
}

// Without an autopilot the list is empty, even if the script played levels through.
std::vector<LevelResult> PlayDriver::levels() const {
  return autopilot_ ? autopilot_->results() : std::vector<LevelResult>();
}

}  // namespace app
