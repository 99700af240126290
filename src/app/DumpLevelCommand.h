#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace app {

// `slice-runner dump-level [--store PATH] [--seed N]`: builds the level scene as a level start
// does, from "LEVEL" and "BOSS_LEVEL" of the store, writes nothing, and prints it as JSON.
// Throws UsageError for a bad option; a store it cannot read is reported on err with exit status 2.
int RunDumpLevelCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace app
