#pragma once

#include <iosfwd>

namespace app {

class HeadlessRun;

// A few lines a person reads after a run: each level the autopilot played, with its outcome,
// time and coins, and where the progress stands now.
void WriteSummary(HeadlessRun& run, std::ostream& out);

}  // namespace app
