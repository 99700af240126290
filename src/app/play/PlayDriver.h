#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play/Autopilot.h"
#include "app/play/LevelView.h"
#include "app/play/Script.h"
#include "app/play/ScriptPlayer.h"
#include "app/play/Touches.h"
#include "engine/core/Application.h"

namespace engine {
class SettingsStore;
}  // namespace engine

namespace app {

class ScriptedKeyboard;

// What a script and the autopilot need to play a running game, in a window or headless: the
// fingers they move, the script's progress, the autopilot and the view of the current level.
class PlayDriver {
 public:
  // Loads the level scene for the first time and makes the driver for it.
  static std::unique_ptr<PlayDriver> Launch(engine::Application& application, engine::SceneBuilder levelScene,
                                            engine::SettingsStore& store, ScriptedKeyboard& keyboard,
                                            std::vector<ScriptCommand> script, int autopilotLevels);

  // Made right after the first load; firstLevel is the saved level read before it.
  PlayDriver(engine::Application& application, engine::SettingsStore& store, ScriptedKeyboard& keyboard,
             std::vector<ScriptCommand> script, int autopilotLevels, int firstLevel);
  PlayDriver(const PlayDriver&) = delete;
  PlayDriver& operator=(const PlayDriver&) = delete;

  // Before a frame, at real seconds since the launch: the script's due commands and the autopilot's move.
  void Act(double now);
  // The script has ended, or the autopilot has played its levels.
  bool finished() const { return script_.ended() || (autopilot_ && autopilot_->done()); }
  // After a frame: a restart, the next level or a reset replaced the scene.
  void FollowLoads();

  const LevelView& level() const { return *level_; }
  std::vector<LevelResult> levels() const;
  const std::vector<std::string>& warnings() const { return script_.warnings(); }

 private:
  engine::Application* application_;
  engine::SettingsStore* store_;
  Touches touches_;
  ScriptPlayer script_;
  std::optional<Autopilot> autopilot_;
  std::unique_ptr<LevelView> level_;
  int viewedLoad_ = 0;
};

}  // namespace app
