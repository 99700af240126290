#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#ifdef SLICE_RUNNER_WITH_WINDOW
#include "app/desktop/run/DesktopCommand.h"
#endif

int main(int argc, char** argv) {
  // Past a file-size limit a write should fail and be reported, not kill the game unsaid.
  std::signal(SIGXFSZ, SIG_IGN);
#ifdef SLICE_RUNNER_WITH_WINDOW
  const app::ModeRunner playInWindow = app::RunDesktopCommand;
#else
  const app::ModeRunner playInWindow;
#endif
  return app::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr, playInWindow);
}
