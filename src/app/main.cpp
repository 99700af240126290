/*
 * Hands the arguments to RunCommandLine, with RunDesktopCommand as the mode runner.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "app/desktop/run/DesktopCommand.h"

int main(int argc, char** argv) {
  return app::RunCommandLine({argv + 1, argv + argc}, std::cout, std::cerr, app::RunDesktopCommand);
}
