/*
 * Keeps noted options in a list searched before each addition; it holds views, whose text must
 * outlive it.
 */
#include "app/SeenOptions.h"

#include <algorithm>
#include <string>

#include "app/CommandLine.h"

namespace app {

void SeenOptions::Note(std::string_view option) {
  if (std::find(seen_.begin(), seen_.end(), option) != seen_.end()) {
    throw UsageError(std::string(option) + " is given more than once");
  }
  seen_.push_back(option);
}

}  // namespace app
