// Options every mode reads alike: an option given twice, an empty store path and options that
// contradict each other are refused with the usage, before anything is opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// One command line that must be refused, with the text its error message must begin with after the
// program's name.
struct RefusedOptions {
  std::vector<std::string> arguments;
  const char* complaint;
};

// Runs the real program once for each bad command line and checks the exit code, both output
// streams and, at the end, the disk. The first argument picks the mode, and the cases with none
// are compiled in only for builds with a window.
TEST(CommandLineOptions, ARepeatedEmptyOrContradictoryOptionIsRefusedInEveryMode) {
  const TempFolder folder;
  // The test itself never creates the "saves" folder, so finding it afterwards means that a run
  // did.
  const std::string store = (folder.Path() / "saves" / "progress.db").string();
  const std::string report = (folder.Path() / "report.json").string();
  // The wording is part of what is tested: an empty store path is reported as "needs a PATH" by
  // "store list", but as "needs a non-empty value" by the other modes.
  const std::vector<RefusedOptions> cases{
      {{"--headless", "--store", store, "--seed", "1", "--seed", "2"}, "--seed is given more than once"},
      {{"--headless", "--store", store, "--store", store}, "--store is given more than once"},
      {{"--headless", "--store", store, "--autopilot", "--autopilot"}, "--autopilot is given more than once"},
      {{"--headless", "--store", store, "--report", report, "--report", report},
       "--report is given more than once"},
#ifdef SLICE_RUNNER_WITH_WINDOW
      {{"--store", store, "--seed", "1", "--seed", "1"}, "--seed is given more than once"},
      {{"--store", store, "--fullscreen", "--fullscreen"}, "--fullscreen is given more than once"},
      {{"--store", ""}, "--store needs a non-empty value"},
#endif
      {{"dump-level", "--store", store, "--seed", "1", "--seed", "2"}, "--seed is given more than once"},
      {{"dump-level", "--store", store, "--store", store}, "--store is given more than once"},
      {{"store", "list", "--store", store, "--store", store}, "--store is given more than once"},
      {{"--headless", "--store", ""}, "--store needs a non-empty value"},
      {{"dump-level", "--store", ""}, "--store needs a non-empty value"},
      {{"store", "list", "--store", ""}, "--store needs a PATH"},
      {{"--headless", "--store", store, "--summary", "--report", report},
       "--summary prints the summary instead of the report"},
  };
  for (const RefusedOptions& refused : cases) {
    const Outcome run = RunSliceRunner(folder.Path(), refused.arguments);
    // The cases share one test body, so each failure message has to say which case it came from.
    // front() requires every case to have at least one argument.
    const std::string label = refused.arguments.front() + " ... " + refused.complaint;
    // EXPECT, unlike ASSERT, lets the loop go on, so one run reports all the failing cases.
    EXPECT_EQ(run.exitCode, 2) << label;
    EXPECT_EQ(run.out, "") << label;
    // Only the start is compared, which leaves the rest of the message free to change; the usage
    // is looked for separately.
    EXPECT_TRUE(run.err.starts_with(std::string("slice-runner: ") + refused.complaint))
        << label << ": " << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << label;
  }
  // Checked once after the loop, so it covers every case, but a failure does not tell which run
  // created the folder.
  EXPECT_FALSE(fs::exists(folder.Path() / "saves")) << "a refused command line opened the store";
  // Only the repeated "--report" case and the "--summary" case name this path.
  EXPECT_FALSE(fs::exists(report)) << "a refused command line wrote a report";
}

}  // namespace
