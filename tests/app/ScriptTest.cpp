/*
 * Gives play scripts to the parser and checks the commands, or the exact error text, that come
 * back. Most tests pass text through Parse, which fixes the file name and the window size so that
 * whole messages can be written out in the tables. ErrorOf turns a refusal into a string, so wrong
 * scripts are compared as plainly as good ones. The last test goes through LoadScript instead,
 * with real files in a temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/play/Script.h"

namespace app {
namespace {

// These sizes are the limits for x and y in the tables, with the edge itself allowed: 540 is a
// good x and 541 is refused.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::vector<ScriptCommand> Parse(const std::string& text) {
  return ParseScript(text, "play.txt", kWidth, kHeight);
}

std::string ErrorOf(const std::string& text) {
  try {
    Parse(text);
  } catch (const ScriptError& error) {
    return error.what();
  }
  // No expected message looks like this, so a wrong script that gets through shows up as a
  // mismatch. Exceptions of other types are not caught and fail the test by themselves.
  return "(accepted)";
}

struct GoodLine {
  const char* text;
  // Filled in the order line number, time in seconds, command.
  ScriptCommand expected;
};

TEST(Script, ReadsEveryCommandWithItsTimeAndDefaults) {
  // A finger id left out becomes 0. Tabs and repeated spaces part the words, '#' ends the command,
  // and a carriage return at the end is dropped, so files with Windows line ends work too.
  const std::vector<GoodLine> cases{
      {"at 0 press 10 20", {1, 0, PressCommand{10, 20, 0}}},
      {"at 1.25 press 540 960 3", {1, 1.25, PressCommand{540, 960, 3}}},
      {"at 2 drag 12.5 0.5", {1, 2, DragCommand{12.5f, 0.5f, 0}}},
      {"at 2 drag 0 0 1", {1, 2, DragCommand{0, 0, 1}}},
      {"at 3 release", {1, 3, ReleaseCommand{0}}},
      {"at 3 release 2", {1, 3, ReleaseCommand{2}}},
      {"at 4 click start", {1, 4, ClickCommand{"start"}}},
      {"at 4 click vibrations", {1, 4, ClickCommand{"vibrations"}}},
      {"at 5 hold reset 5.5", {1, 5, HoldCommand{"reset", 5.5}}},
      {"at 6 key K", {1, 6, KeyCommand{engine::KeyCode::K}}},
      {"at 7 end", {1, 7, EndCommand{}}},
      {"  at\t8   click  next   # then the next level", {1, 8, ClickCommand{"next"}}},
      {"at 9 release\r", {1, 9, ReleaseCommand{0}}},
  };
  for (const GoodLine& line : cases) {
    const std::vector<ScriptCommand> commands = Parse(line.text);
    // Stops here when the count is wrong, because front() on an empty list is undefined.
    ASSERT_EQ(commands.size(), 1u) << line.text;
    EXPECT_EQ(commands.front(), line.expected) << line.text;
  }
}

TEST(Script, SkipsCommentsAndBlankLinesButCountsThem) {
  const std::vector<ScriptCommand> commands = Parse(
      "# a level start\n"
      "\n"
      "at 0.5 click start\n"
      "   # the finger\n"
      "at 5 press 270 700\n"
      "at 5 drag 300 700   # same time is fine\n");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[1].line, 5);
  EXPECT_EQ(commands[2].line, 6);
  EXPECT_EQ(commands[2].at, 5);
  EXPECT_TRUE(Parse("").empty());
  EXPECT_TRUE(Parse("# nothing to do\n\n").empty());
}

struct BadLine {
  const char* text;
  // The whole message, not a part of it, so a change of wording in the parser has to be made here
  // as well.
  const char* message;
};

TEST(Script, NamesTheFileAndLineOfWhatIsWrong) {
  // "nan" and "inf" are refused as not numbers although the usual conversions accept them, while
  // "-1" is a number and gets a message of its own. Extra words are refused even after a complete
  // command, as in "end now".
  const std::vector<BadLine> cases{
      {"press 1 2", "play.txt:1: a command starts with 'at SECONDS', not 'press'"},
      {"at", "play.txt:1: missing the time after 'at'"},
      {"at 1", "play.txt:1: missing the command after the time"},
      {"at soon click start", "play.txt:1: time 'soon' is not a number"},
      {"at 1s click start", "play.txt:1: time '1s' is not a number"},
      {"at -1 click start", "play.txt:1: time '-1' is negative"},
      {"at nan click start", "play.txt:1: time 'nan' is not a number"},
      {"at inf click start", "play.txt:1: time 'inf' is not a number"},
      {"at 1 jump",
       "play.txt:1: unknown command 'jump' (known: press, drag, release, click, hold, key, end)"},
      {"at 1 press 10", "play.txt:1: missing arguments, expected 'press X Y [ID]'"},
      {"at 1 drag 1 2 3 4", "play.txt:1: too many arguments, expected 'drag X Y [ID]'"},
      {"at 1 press ten 10", "play.txt:1: x 'ten' is not a number"},
      {"at 1 press 541 10", "play.txt:1: x '541' is outside the window (0 to 540)"},
      {"at 1 press 10 -1", "play.txt:1: y '-1' is outside the window (0 to 960)"},
      {"at 1 press 10 10 -1", "play.txt:1: finger id '-1' is not a whole number from 0"},
      {"at 1 release 1.5", "play.txt:1: finger id '1.5' is not a whole number from 0"},
      {"at 1 release 1 2", "play.txt:1: too many arguments, expected 'release [ID]'"},
      {"at 1 click", "play.txt:1: missing arguments, expected 'click NAME'"},
      {"at 1 click play",
       "play.txt:1: unknown button 'play' (known: start, settings, restart, next, music, sounds, vibrations, "
       "reset, close, privacy)"},
      {"at 1 hold reset", "play.txt:1: missing arguments, expected 'hold NAME SECONDS'"},
      {"at 1 hold reset 0", "play.txt:1: hold time '0' is not above 0"},
      {"at 1 hold reset long", "play.txt:1: hold time 'long' is not a number"},
      {"at 1 key Q", "play.txt:1: unknown key 'Q' (known: K)"},
      {"at 1 end now", "play.txt:1: too many arguments, expected 'end'"},
  };
  for (const BadLine& bad : cases) EXPECT_EQ(ErrorOf(bad.text), bad.message) << bad.text;
}

TEST(Script, QuotesOnlyAShortPrintableExcerptOfAWrongLine) {
  using namespace std::string_literals;
  const std::vector<std::pair<std::string, std::string>> cases{
      {"at 1 click st\0art"s, "play.txt:1: unknown button 'st\\x00art' (known: "},
      {"at 1 key \x1b[2J", "play.txt:1: unknown key '\\x1b[2J' (known: K)"},
      {"at 1 key \xc3\xa9", "play.txt:1: unknown key '\\xc3\\xa9' (known: K)"},
      {"at 1 key " + std::string(600, 'x'),
       "play.txt:1: unknown key '" + std::string(40, 'x') + "'... (known: K)"},
      {"at 1 end # " + std::string(4096, 'x'), "play.txt:1: the line is longer than 4096 bytes"},
      {"\n\n\xef\xbb\xbf"
       "at 1 end",
       "play.txt:3: a command starts with 'at SECONDS', not '\\xef\\xbb\\xbfat'"},
  };
  for (const auto& [text, message] : cases) {
    // Only the beginning is compared, since the first case leaves out the list of known buttons.
    // The cut to 200 characters keeps a failure readable when a long line is involved.
    EXPECT_TRUE(ErrorOf(text).starts_with(message)) << ErrorOf(text).substr(0, 200);
  }
}

TEST(Script, ReadsALineUpTo4096BytesAndSkipsAByteOrderMark) {
  // "at 1 end #" has 10 characters, so the filling brings the line to exactly 4096, the longest
  // that is accepted.
  const std::string longest = "at 1 end #" + std::string(4096 - 10, 'x');
  EXPECT_EQ(Parse(longest).size(), 1u);
  // The mark stands in a literal of its own because the 'a' of "at" would otherwise be read as
  // another digit of the \xbf escape.
  const std::vector<ScriptCommand> commands = Parse(
      "\xef\xbb\xbf"
      "at 1 click start\nat 2 end\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands.front(), (ScriptCommand{1, 1, ClickCommand{"start"}}));
}

TEST(Script, RefusesTimesGoingBackAndReportsTheFirstWrongLine) {
  // The time is compared with the last command's, 2, across the comment between them, and that
  // comment still counts as a line.
  EXPECT_EQ(ErrorOf("at 2 click start\n# wait\nat 1.5 end\n"), "play.txt:3: time '1.5' goes back before 2");
  EXPECT_EQ(ErrorOf("at 1 click start\nat 2 fly\nat 3 swim\n"),
            "play.txt:2: unknown command 'fly' (known: press, drag, release, click, hold, key, end)");
}

TEST(Script, LoadsAFileAndNamesAnUnreadableOne) {
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("script-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "run.txt").string();
  // The unnamed stream is closed at the end of this statement, so the text is on disk before
  // LoadScript opens the file.
  std::ofstream(path) << "at 1 click start\nat 2 press 10 10\nat 3 bogus\n";
  try {
    LoadScript(path, kWidth, kHeight);
    // Without this, a load that throws nothing would pass unnoticed.
    ADD_FAILURE() << "a wrong file was accepted";
  } catch (const ScriptError& error) {
    EXPECT_EQ(std::string(error.what()),
              path +
                  ":3: unknown command 'bogus' (known: press, drag, release, click, "
                  "hold, key, end)");
  }
  // Opening the file again empties it first, so the bogus line is gone and one good command
  // remains.
  std::ofstream(path) << "at 1 click start\n";
  EXPECT_EQ(LoadScript(path, kWidth, kHeight).size(), 1u);
  const std::string missing = (folder / "missing.txt").string();
  // A folder is tried as well as a missing file, because on Linux opening a folder for reading can
  // succeed and only the read fails. The reason after the path is left open, as it may come from
  // the system.
  for (const std::string& unreadable : {missing, folder.string()}) {
    try {
      LoadScript(unreadable, kWidth, kHeight);
      ADD_FAILURE() << unreadable << " was read as a script";
    } catch (const ScriptError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(unreadable + ": ")) << error.what();
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace app
