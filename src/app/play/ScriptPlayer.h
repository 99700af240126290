#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/play/Script.h"

namespace engine {
class Application;
}

namespace app {

class ScriptedKeyboard;
class Touches;

// Plays a parsed script against the running game, command by command as their times come.
class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptCommand> commands, engine::Application& application, Touches& touches,
               ScriptedKeyboard& keyboard);

  // Runs every command due by now (real seconds since the launch), and the releases of holds.
  void RunDue(double now);
  bool ended() const { return ended_; }
  // What could not be done as written, in order: a button not on screen, a finger not down.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  struct PendingRelease {
    double at;
    int pointerId;
  };

  void Run(const ScriptCommand& command);
  void Tap(const ScriptCommand& command, const char* verb, const std::string& button, double holdSeconds);
  void Warn(const ScriptCommand& command, const std::string& problem);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::vector<PendingRelease> releases_;
  engine::Application* application_;
  Touches* touches_;
  ScriptedKeyboard* keyboard_;
  double now_ = 0;
  bool ended_ = false;
  std::vector<std::string> warnings_;
};

}  // namespace app
