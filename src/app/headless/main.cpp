#include <csignal>
#include <iostream>

#include "app/CommandLine.h"

// The program built without the window: every command but the window's, which is told it is not
// there.
int main(int argc, char** argv) {
  // Past a file-size limit a write should fail and be reported, not kill the game unsaid.
  std::signal(SIGXFSZ, SIG_IGN);
  return app::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr, app::ModeRunner{});
}
