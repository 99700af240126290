#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace app {

inline constexpr int kExitSuccess = 0;
// The command was understood but could not do its work (the settings cannot be stored, ...).
inline constexpr int kExitFailure = 1;
// The command line itself is wrong.
inline constexpr int kExitUsage = 2;

// A wrong command line: reported with the short usage and kExitUsage.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A way of running the program: takes the arguments after its name, returns the exit status.
using ModeRunner = std::function<int(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err)>;

// Runs slice-runner with its arguments (the program name left out) and returns the exit status.
// No arguments, or options only, play in the window that playInWindow opens; a build without
// one (empty) says so.
int RunCommandLine(const std::vector<std::string_view>& arguments, std::ostream& out, std::ostream& err,
                   const ModeRunner& playInWindow = {});

}  // namespace app
