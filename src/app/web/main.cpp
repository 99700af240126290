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

void Loop(void* run) {
  if (static_cast<app::WebRun*>(run)->Step()) return;
  emscripten_cancel_main_loop();
  static_cast<app::WebRun*>(run)->End(std::cout);
  NoteEnd();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* slice_runner_report(app::WebRun* run) { return run->Report(); }

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::unique_ptr<app::WebRun> run;
  try {
    PageOptions options = OptionsFrom(arguments);
    run = std::make_unique<app::WebRun>(std::move(options.settings), options.measures, std::cerr);
  } catch (const std::exception& error) {
    std::cerr << "slice-runner: " << error.what() << '\n';
    ShowFailure(error.what());
    return 1;
  }
  ConnectPage(run.get());
  // The browser calls the loop once per display frame; main's frame, and the run on it, stay.
  emscripten_set_main_loop_arg(Loop, run.release(), 0, true);
  return 0;
}
