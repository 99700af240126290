/*
 * Turns the text of a script into a list of timed commands, or throws at the first wrong line.
 * ParseScript cuts the text into lines, drops comments and splits the rest into tokens; ParseLine
 * checks the time, and Action picks the command by its word and checks its arguments. The helpers
 * throw a LineError that knows only the problem, and ParseScript turns it into a ScriptError with
 * the file and line in front. Tokens are views into the text, while finished commands keep copies
 * of what they need.
 */
#include "app/play/Script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "app/play/ScriptFile.h"
#include "engine/core/FloatText.h"

namespace app {
namespace {

using Tokens = std::vector<std::string_view>;

// The buttons a script may name, as the level scene names their objects.
constexpr std::array<std::string_view, 10> kButtonNames{
    "start", "settings", "restart", "next", "music", "sounds", "vibrations", "reset", "close", "privacy"};

// Bounds the line that a message can quote.
constexpr std::size_t kMaxLineBytes = 4096;
// How much of a wrong token an error message quotes.
constexpr std::size_t kQuotedBytes = 40;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A wrong line, before the file and line number are put in front.
struct LineError {
  std::string message;
};

// The carriage return counts as a space, so lines ending in CRLF parse like others: "at 1.5 press
// 10 20\r" gives five tokens. The last token has no separator after it, and min then turns npos
// into the end of the line.
Tokens Split(std::string_view line) {
  Tokens tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    tokens.push_back(line.substr(start, end - start));
    at = end;
  }
  return tokens;
}

// A token as an error message shows it: printable ASCII only, other bytes as \xNN, and no more
// than the start of a long one.
std::string Quoted(std::string_view text) {
  std::string shown = "'";
  for (const char c : text.substr(0, kQuotedBytes)) {
    // Where char is signed, a byte such as 0xe9 would be negative and print as ffffffe9; as
    // unsigned it prints as \xe9, which fits the buffer below.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f) {
      shown += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    }
  }
  return shown + (text.size() > kQuotedBytes ? "'..." : "'");
}

// Infinities and NaN are refused here because the range checks of the callers would not stop a
// NaN: every comparison with it is false.
double Number(std::string_view token, std::string_view what) {
  const std::optional<double> value = engine::ParseDouble(token);
  if (!value || !std::isfinite(*value)) throw LineError{std::string(what) + " " + Quoted(token) + " is not a number"};
  return *value;
}

double Seconds(std::string_view token, std::string_view what) {
  const double seconds = Number(token, what);
  if (seconds < 0) throw LineError{std::string(what) + " " + Quoted(token) + " is negative"};
  return seconds;
}

// Both ends are allowed: with a limit of 720, 0 and 720 pass and 720.5 is refused. The check is
// made on the double, before it is narrowed to float.
float Coordinate(std::string_view token, std::string_view axis, int limit) {
  const double value = Number(token, axis);
  if (value < 0 || value > limit) {
    throw LineError{std::string(axis) + " " + Quoted(token) + " is outside the window (0 to " +
                    std::to_string(limit) + ")"};
  }
  return static_cast<float>(value);
}

int PointerId(std::string_view token) {
  int id = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), id);
  // from_chars stops at the first character it cannot use, so "1x" parses as 1 and is only caught
  // by comparing the end. A number too large for int is reported through the error code.
  if (error != std::errc() || end != token.data() + token.size() || id < 0) {
    throw LineError{"finger id " + Quoted(token) + " is not a whole number from 0"};
  }
  return id;
}

void ExpectArguments(const Tokens& arguments, std::size_t least, std::size_t most, std::string_view usage) {
  if (arguments.size() < least || arguments.size() > most) {
    throw LineError{std::string(arguments.size() < least ? "missing arguments" : "too many arguments") +
                    ", expected '" + std::string(usage) + "'"};
  }
}

// The match is exact, including case. A wrong name gets the full list of known ones in its
// message.
std::string ButtonName(std::string_view token) {
  if (std::find(kButtonNames.begin(), kButtonNames.end(), token) != kButtonNames.end())
    return std::string(token);
  std::string known;
  for (std::string_view name : kButtonNames) known += (known.empty() ? "" : ", ") + std::string(name);
  throw LineError{"unknown button " + Quoted(token) + " (known: " + known + ")"};
}

struct Window {
  int width;
  int height;
};

// Expects one of press, drag and release: whatever is not a release or a press becomes a drag. The
// finger id may be left out and is then 0, so a script with one finger never has to name it.
ScriptAction Pointer(std::string_view command, const Tokens& arguments, Window window) {
  if (command == "release") {
    ExpectArguments(arguments, 0, 1, "release [ID]");
    return ReleaseCommand{arguments.empty() ? 0 : PointerId(arguments[0])};
  }
  ExpectArguments(arguments, 2, 3, std::string(command) + " X Y [ID]");
  const float x = Coordinate(arguments[0], "x", window.width);
  const float y = Coordinate(arguments[1], "y", window.height);
  const int id = arguments.size() == 3 ? PointerId(arguments[2]) : 0;
  if (command == "press") return PressCommand{x, y, id};
  return DragCommand{x, y, id};
}

// A new command needs its own branch here, an alternative in ScriptAction and its name in the
// message at the end.
ScriptAction Action(std::string_view command, const Tokens& arguments, Window window) {
  if (command == "press" || command == "drag" || command == "release")
    return Pointer(command, arguments, window);
  if (command == "click") {
    ExpectArguments(arguments, 1, 1, "click NAME");
    return ClickCommand{ButtonName(arguments[0])};
  }
  if (command == "hold") {
    ExpectArguments(arguments, 2, 2, "hold NAME SECONDS");
    const std::string button = ButtonName(arguments[0]);
    const double seconds = Seconds(arguments[1], "hold time");
    // Seconds lets 0 through, as a command may be due at time 0, but a hold has to last.
    if (seconds <= 0) throw LineError{"hold time " + Quoted(arguments[1]) + " is not above 0"};
    return HoldCommand{button, seconds};
  }
  if (command == "key") {
    ExpectArguments(arguments, 1, 1, "key K");
    if (arguments[0] != "K") throw LineError{"unknown key " + Quoted(arguments[0]) + " (known: K)"};
    return KeyCommand{engine::KeyCode::K};
  }
  if (command == "end") {
    ExpectArguments(arguments, 0, 0, "end");
    return EndCommand{};
  }
  throw LineError{"unknown command " + Quoted(command) +
                  " (known: press, drag, release, click, hold, key, end)"};
}

// The tokens must not be empty, since the first is read at once. Checks run from left to right, so
// the message names the leftmost problem.
ScriptCommand ParseLine(const Tokens& tokens, int lineNumber, double previousAt, Window window) {
  if (tokens.front() != "at") throw LineError{"a command starts with 'at SECONDS', not " + Quoted(tokens[0])};
  if (tokens.size() < 2) throw LineError{"missing the time after 'at'"};
  const double at = Seconds(tokens[1], "time");
  // Equal times are allowed and keep the order of the file: after a command at 2, another at 2
  // passes and one at 1.9 is refused.
  if (at < previousAt) {
    std::ostringstream earlier;
    earlier << previousAt;
    throw LineError{"time " + Quoted(tokens[1]) + " goes back before " + earlier.str()};
  }
  if (tokens.size() < 3) throw LineError{"missing the command after the time"};
  const Tokens arguments(tokens.begin() + 3, tokens.end());
  return {lineNumber, at, Action(tokens[2], arguments, window)};
}

}  // namespace

std::vector<ScriptCommand> ParseScript(std::string_view text, std::string_view fileName, int windowWidth,
                                       int windowHeight) {
  std::vector<ScriptCommand> commands;
  int lineNumber = 0;
  double previousAt = 0;
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  std::size_t at = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  // The last line needs no newline: for "a\nb" the second pass ends at 3, sets at to 4 and the
  // loop stops. An empty text makes one pass and gives an empty list.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    // Moved on before the line is parsed, because the continue for a blank line skips the rest of
    // the body.
    at = end + 1;
    ++lineNumber;
    try {
      // Measured before the comment is cut off, so a long comment counts too.
      if (line.size() > kMaxLineBytes) {
        throw LineError{"the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"};
      }
      line = line.substr(0, std::min(line.find('#'), line.size()));
      const Tokens tokens = Split(line);
      if (tokens.empty()) continue;
      commands.push_back(ParseLine(tokens, lineNumber, previousAt, {windowWidth, windowHeight}));
    } catch (const LineError& error) {
      throw ScriptError(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + error.message);
    }
    // There is a last command here: blank lines have already continued and wrong ones have thrown.
    previousAt = commands.back().at;
  }
  return commands;
}

// The path also serves as the file name in messages about wrong lines.
std::vector<ScriptCommand> LoadScript(const std::string& path, int windowWidth, int windowHeight) {
  return ParseScript(ReadScriptFile(path), path, windowWidth, windowHeight);
}

}  // namespace app
