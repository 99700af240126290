#include <emscripten.h>

#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayOptions.h"
#include "app/web/WebRun.h"

namespace {

// The page shows what went wrong instead of a blank canvas.
EM_JS(void, ShowFailure, (const char* message), { Module.showFailure(UTF8ToString(message)); });

// The page's window.sliceRunner reaches the run through the pointer it is handed here.
EM_JS(void, ConnectPage, (app::WebRun* run), { Module.connectRun(run); });

struct PageOptions {
  app::SdlSettings settings;
  app::PageMeasures measures;
};

// The page's address options (?seed=3&fixed-step&script=...) as the window's command line
// options: the shared play options, --fixed-step, --frame-stats and --wait-for-drawing.
PageOptions OptionsFrom(const std::vector<std::string_view>& arguments) {
  app::PlayOptions play;
  PageOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] == "--store") throw app::UsageError("the page keeps its progress in the browser: no --store");
    if (app::ReadPlayOption(arguments, i, play)) continue;
    if (arguments[i] == "--fixed-step") {
      options.settings.fixedStep = true;
    } else if (arguments[i] == "--frame-stats") {
      options.measures.frameStats = true;
    } else if (arguments[i] == "--wait-for-drawing") {
      options.measures.waitForDrawing = true;
    } else {
      throw app::UsageError("unknown option '" + std::string(arguments[i]) + "'");
    }
  }
  app::CheckPlayOptions(play);
  app::SdlSettings& settings = options.settings;
  settings.seed = play.seed;
  settings.width = play.width;
  settings.height = play.height;
  settings.script = app::LoadPlayScript(play);
  settings.autopilotLevels = play.autopilotLevels();
  settings.maxSeconds = play.maxSeconds;
  return options;
}

// The script's end, the autopilot's last level or the time limit: the page is told, and the
// report stays readable.
EM_JS(void, NoteEnd, (), { Module.runEnded(); });

// The page's run, made in the browser's first frame rather than in the task that loaded the code:
// the browser draws and answers between the two, instead of one long wait.
struct PageStart {
  PageOptions options;
  std::unique_ptr<app::WebRun> run;
};

bool Started(PageStart& start) {
  try {
    start.run = std::make_unique<app::WebRun>(std::move(start.options.settings), start.options.measures, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "slice-runner: " << error.what() << '\n';
    ShowFailure(error.what());
    return false;
  }
  ConnectPage(start.run.get());
  return true;
}

// One turn of the loop; the first one starts the run.
bool Turn(PageStart& start) {
  if (!start.run) return Started(start);
  if (start.run->Step()) return true;
  start.run->End(std::cout);
  NoteEnd();
  return false;
}

void Loop(void* start) {
  if (!Turn(*static_cast<PageStart*>(start))) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* slice_runner_report(app::WebRun* run) { return run->Report(); }

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  auto start = std::make_unique<PageStart>();
  try {
    start->options = OptionsFrom(arguments);
  } catch (const std::exception& error) {
    std::cerr << "slice-runner: " << error.what() << '\n';
    ShowFailure(error.what());
    return 1;
  }
  // The browser calls the loop once per display frame; main's frame, and the run on it, stay.
  emscripten_set_main_loop_arg(Loop, start.release(), 0, true);
  return 0;
}
