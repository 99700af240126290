/*
 * Turns the program's arguments into one run and an exit status. RunCommandLine calls Run, which
 * calls Dispatch to choose between a named mode and the window, and turns the exceptions it
 * expects into a message on err and a status. Modes write to the streams they are given and return
 * their status, so reporting errors and checking that the output arrived happen here once for all
 * of them. The window is passed in as a function, which may be empty in a build without one.
 */
#include "app/CommandLine.h"

#include <array>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>

#include "app/DescriptorOutput.h"
#include "app/DumpLevelCommand.h"
#include "app/StoreCommand.h"
#include "app/headless/HeadlessCommand.h"
#include "engine/platform/StoreError.h"

namespace app {
namespace {

using Arguments = std::span<const std::string_view>;

// Shared by the full help and by the short text after a usage error, so a new option's syntax goes
// here and its explanation into kDetails. It must end in a newline, as both printers go straight
// on after it.
constexpr std::string_view kUsage =
    "Usage:\n"
    "  slice-runner [--store PATH] [--seed N] [--size WxH] [--fullscreen] [--script FILE]\n"
    "               [--autopilot [--levels N]] [--max-seconds S] [--fixed-step] [--frame-stats]\n"
    "  slice-runner --help\n"
    "  slice-runner store list [--store PATH]\n"
    "  slice-runner store get KEY [--store PATH]\n"
    "  slice-runner store set KEY VALUE [--store PATH]\n"
    "  slice-runner dump-level [--store PATH] [--seed N]\n"
    "  slice-runner --headless [--store PATH] [--seed N] [--size WxH] [--script FILE]\n"
    "                          [--autopilot [--levels N]] [--max-seconds S]\n"
    "                          [--report FILE | --summary]\n";

// Adjacent literals join into one string, so a line without its \n runs into the next. The text
// makes promises that the modes keep in their own code: defaults, limits and exit statuses change
// in both places. For instance, a StoreError that reaches Run ends in kExitFailure, so the status
// 2 promised for a store dump-level cannot read has to be settled before that handler.
constexpr std::string_view kDetails =
    "With no command the game opens its window and plays from the saved progress.\n"
    "Drag with the mouse or a finger to run and steer; K saves a screenshot into\n"
    "$XDG_PICTURES_DIR/slice-runner (or ~/Pictures/slice-runner; one that cannot be saved\n"
    "is told on the terminal); F11 switches full screen; Esc or closing the window quits\n"
    "(progress is saved as you play).\n"
    "\n"
    "Commands:\n"
    "  --help               show this help\n"
    "  store list           print every saved setting as KEY=VALUE, one a line, sorted by key\n"
    "  store get KEY        print the value saved under KEY (0 when it was never set, as the game\n"
    "                       reads it); for both, a value that is not a whole number (a hand\n"
    "                       edit) is an error that names its key\n"
    "  store set KEY VALUE  save VALUE under KEY; VALUE is a whole number in decimal from\n"
    "                       -2147483648 to 2147483647, with '-' for negatives and no '+';\n"
    "                       KEY holds no '=' and no control characters\n"
    "  dump-level           build the level the saved progress leads to, as a level start does,\n"
    "                       and print it as JSON: layout, look, environment, finish, boss, every\n"
    "                       item and wall, the road and the totals; nothing is written\n"
    "  --headless           play the game without a window, in frames of 1/60 s, driven by a\n"
    "                       script, the autopilot or both, and print a JSON report of the run\n"
    "                       (outcome, meters, runner, screens, analytics, haptics, sounds, the\n"
    "                       saved settings, the UI elements on screen, warnings); the same\n"
    "                       store, seed, size and script give the same report\n"
    "\n"
    "Options (each option, here and below, may be given once):\n"
    "  --store PATH         use the settings file at PATH; it may stand anywhere after 'store'.\n"
    "                       By default $XDG_DATA_HOME/slice-runner/progress.db, or\n"
    "                       ~/.local/share/slice-runner/progress.db when XDG_DATA_HOME is unset,\n"
    "                       empty or relative. A damaged file there is moved aside to\n"
    "                       PATH.damaged-<UTC time> and an empty store is started; anything else\n"
    "                       (another program's database, a folder, a device, a file you may not\n"
    "                       read or write) is an error that leaves it as it is.\n"
    "                       One game at a time plays on a store: while one does (in the window\n"
    "                       or --headless), another game or 'store set' on it is refused, naming\n"
    "                       the running copy; 'store list', 'store get' and dump-level still\n"
    "                       read it. dump-level only reads it, and reports a damaged file\n"
    "                       instead; --headless saves progress in it as the game does.\n"
    "  --seed N             the seed of the random choices (templates, materials), 0 by\n"
    "                       default; the same store and seed give the same level\n"
    "\n"
    "Options of the window and of --headless:\n"
    "  --size WxH           the window in pixels, 540x960 by default\n"
    "  --script FILE        a regular file of at most 16 MB with commands, one a line of at\n"
    "                       most 4096 bytes, '#' starts a comment; each line is\n"
    "                       'at SECONDS' (real seconds since the launch, never going back)\n"
    "                       and one of: press X Y [ID], drag X Y [ID], release [ID] (a finger,\n"
    "                       ID 0 by default, at window pixels from the top left); click NAME;\n"
    "                       hold NAME SECONDS; key K; end. NAME is one of start, settings,\n"
    "                       restart, next, music, sounds, vibrations, reset, close, privacy;\n"
    "                       a button not on screen is a warning in the report. A wrong line is\n"
    "                       reported as FILE:LINE before anything runs, and the store is not\n"
    "                       opened\n"
    "  --autopilot          play like a person: start the level, steer onto the ingredients,\n"
    "                       keep clear of walls, then take the next level or try again\n"
    "  --levels N           the autopilot plays N levels in a row, 1 by default; the run ends\n"
    "                       when the last one has ended, so what follows that end (the last\n"
    "                       confetti bursts, their sounds and haptics) is not in the report\n"
    "  --max-seconds S      stop after S seconds of play (headless: 300 by default; the window\n"
    "                       plays on until it is closed)\n"
    "\n"
    "Options of the window:\n"
    "  --fullscreen         start in full screen (F11 switches)\n"
    "  --fixed-step         advance the game by exactly 1/60 s each frame, as --headless does,\n"
    "                       so a script replays the same game whatever the frame rate\n"
    "  --frame-stats        print 'first frame shown' once the first frame is on screen, and\n"
    "                       the frame-time median, 99th percentile and maximum at exit, and\n"
    "                       the maximum after the first second\n"
    "\n"
    "Options of --headless:\n"
    "  --report FILE        write the report into FILE instead of printing it, whole or not at\n"
    "                       all (an earlier FILE stays as it was when the new one cannot be\n"
    "                       written); FILE must not be the store or one of its -wal, -shm files.\n"
    "                       '-' is the standard output; a pipe or device is opened before the\n"
    "                       run, and a pipe that no program reads is refused then\n"
    "  --summary            print a few readable lines instead of the report: each level the\n"
    "                       autopilot played and the saved progress (so not with --report)\n"
    "\n"
    "Exit status: 0 on success, 1 when the settings cannot be stored or another copy of the\n"
    "game holds them (or the report or the output cannot be written, or the window cannot be\n"
    "opened), 2 for a wrong command line or a wrong script, and for a store that dump-level\n"
    "cannot read.\n";

// Goes to the stream it is given, which for a wrong command line is err, so that a program reading
// the standard output never takes usage text for a result.
void PrintShortUsage(std::ostream& stream) { stream << kUsage << "Run 'slice-runner --help' for details.\n"; }

// Anything after --help is ignored, so '--help store' prints the same text and succeeds. A failed
// write is not checked here: RunCommandLine finds it when it flushes.
int RunHelp(Arguments, std::ostream& out, std::ostream&) {
  // kUsage already ends its last line, so the extra newline makes a blank line between the two
  // parts.
  out << kUsage << '\n' << kDetails;
  return kExitSuccess;
}

// The first argument picks the mode; a new mode is one more line here.
struct Mode {
  // Compared whole and case by case with the first argument. The view does not own its text, so it
  // should point at a literal, as the entries of kModes do.
  std::string_view name;
  // Receives the arguments after the mode's name. It may throw UsageError or StoreError instead of
  // printing the error itself, as Run handles both.
  int (*run)(Arguments arguments, std::ostream& out, std::ostream& err);
};

// The array's size is deduced from its entries. The names differ, so their order has no effect.
constexpr std::array kModes{
    Mode{"--help", RunHelp},
    Mode{"store", RunStoreCommand},
    Mode{"dump-level", RunDumpLevelCommand},
    Mode{"--headless", RunHeadlessCommand},
};

// Only the first argument can name a mode. '--headless --seed 5' runs headless, while '--seed 5
// --headless' matches nothing in kModes and goes whole to the window's runner.
int Dispatch(Arguments arguments, std::ostream& out, std::ostream& err, const ModeRunner& playInWindow) {
  if (!arguments.empty()) {
    const std::string_view name = arguments.front();
    for (const Mode& mode : kModes) {
      // The name is cut off: 'store get KEY' reaches RunStoreCommand as 'get KEY'.
      if (mode.name == name) return mode.run(arguments.subspan(1), out, err);
    }
    // A leading dash means an option of the window, which its runner has to judge, so a mistyped
    // option is not refused here. A word without one, such as 'stor', can only be a wrong command;
    // so can an empty argument.
    if (!name.starts_with('-')) throw UsageError("unknown command '" + std::string(name) + "'");
  }
  // Tested after the modes, so --help, store, dump-level and --headless work in a build without a
  // window.
  if (!playInWindow) throw UsageError("this build has no window; play with --headless");
  // Nothing is cut off here, as the first argument is itself an option. With no arguments at all
  // the runner gets an empty span.
  return playInWindow(arguments, out, err);
}

// Exceptions of other kinds, such as std::bad_alloc, are not caught and pass through to the
// caller.
int Run(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
        const ModeRunner& playInWindow) {
  // Handlers are tried in order, so the broad std::runtime_error must stay last: placed earlier it
  // would also take any type derived from it, and the usage text or the right status would be
  // lost.
  try {
    return Dispatch(arguments, out, err, playInWindow);
  } catch (const UsageError& error) {
    // The message comes before the usage lines and, like the others, starts with the program's
    // name, so it can be told apart in a script's output.
    err << "slice-runner: " << error.what() << '\n';
    PrintShortUsage(err);
    return kExitUsage;
  } catch (const engine::StoreError& error) {
    // No usage text here: the command line was understood, and the trouble is with the store.
    err << "slice-runner: " << error.what() << '\n';
    return kExitFailure;
  } catch (const std::runtime_error& error) {
    // A UI font that cannot be read, before anything was played or written.
    err << "slice-runner: " << error.what() << '\n';
    return kExitFailure;
  }
}

}  // namespace

// The entry point for callers. The views in arguments are not copied here, so their text must
// outlive the call.
int RunCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
                   const ModeRunner& playInWindow) {
  // Kept until the output has been flushed, as buffered text can still fail to arrive after the
  // command has returned. A stream that failed earlier stays failed, so the one test below also
  // catches writes lost in the middle of a run.
  const int status = Run(arguments, out, err, playInWindow);
  // What a command prints is its work: output that did not arrive is a failure.
  if (out.flush()) return status;
  // This status replaces the command's own, even a usage error's. '--help' sent to a full disk
  // returns kExitSuccess from RunHelp but ends as kExitFailure.
  err << "slice-runner: cannot write the standard output" << WriteFailureReason(out) << '\n';
  return kExitFailure;
}

}  // namespace app
