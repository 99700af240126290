#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/Keyboard.h"

namespace app {

// A finger going down, moving or lifting, in window pixels from the top left.
struct PressCommand {
  float x = 0;
  float y = 0;
  int pointerId = 0;
  bool operator==(const PressCommand&) const = default;
};
struct DragCommand {
  float x = 0;
  float y = 0;
  int pointerId = 0;
  bool operator==(const DragCommand&) const = default;
};
struct ReleaseCommand {
  int pointerId = 0;
  bool operator==(const ReleaseCommand&) const = default;
};
// A tap on a named button; a hold keeps it pressed for a while.
struct ClickCommand {
  std::string button;
  bool operator==(const ClickCommand&) const = default;
};
struct HoldCommand {
  std::string button;
  double seconds = 0;
  bool operator==(const HoldCommand&) const = default;
};
struct KeyCommand {
  engine::KeyCode key = engine::KeyCode::K;
  bool operator==(const KeyCommand&) const = default;
};
struct EndCommand {
  bool operator==(const EndCommand&) const = default;
};

using ScriptAction = std::variant<PressCommand, DragCommand, ReleaseCommand, ClickCommand, HoldCommand,
                                  KeyCommand, EndCommand>;

// One line of a script: what to do, and when, in real seconds since the launch.
struct ScriptCommand {
  int line = 0;
  double at = 0;
  ScriptAction action;
  bool operator==(const ScriptCommand&) const = default;
};

// A script that cannot run; what() reads "FILE:LINE: what is wrong".
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses a whole script, so that nothing runs when any line is wrong. Coordinates must lie in
// a window of the given size. A UTF-8 byte-order mark at the start is skipped. Throws
// ScriptError naming the first wrong line, quoting at most a short, printable part of it.
std::vector<ScriptCommand> ParseScript(std::string_view text, std::string_view fileName, int windowWidth,
                                       int windowHeight);

// Reads and parses a script file (a regular file of at most 16 MB, lines of at most 4096 bytes);
// throws ScriptError when it is no such file, cannot be read or is wrong.
std::vector<ScriptCommand> LoadScript(const std::string& path, int windowWidth, int windowHeight);

}  // namespace app
