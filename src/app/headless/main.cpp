#include <unistd.h>

#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "app/DescriptorOutput.h"

// The program built without the window: every command but the window's, which is told it is not
// there.
int main(int argc, char** argv) {
  // Past a file-size limit a write should fail and be reported, not kill the game unsaid.
  std::signal(SIGXFSZ, SIG_IGN);
  // Not std::cout, which would lose why a write to a full disk or a closed output failed.
  app::DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  return app::RunCommandLine({argv + 1, argv + argc}, out, std::cerr, app::ModeRunner{});
}
