#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace app {

// `slice-runner store list|get|set ...`, given the arguments after "store": reads or changes the
// saved settings. Throws UsageError for a wrong command line, before the store is touched, and
// engine::StoreError when the settings cannot be stored.
int RunStoreCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err);

}  // namespace app
