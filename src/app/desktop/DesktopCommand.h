#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "app/PlayOptions.h"

namespace app {

// The options of the game in its window as given on the command line.
struct DesktopOptions {
  PlayOptions play;
  bool fullscreen = false;
  bool fixedStep = false;
  bool frameStats = false;
};

// Throws UsageError for an unknown option or a bad value.
DesktopOptions ParseDesktopOptions(std::span<const std::string_view> arguments);

// `slice-runner [options]`: opens the window and plays from the saved progress until it is
// closed. A wrong script is reported as FILE:LINE before the store is opened (exit status 2);
// a window, context or font that cannot be had is reported with exit status 1.
int RunDesktopCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace app
