#pragma once

#include <string_view>
#include <vector>

namespace app {

// The options a command line has named so far. An option given twice is refused rather than
// one of the two quietly winning.
class SeenOptions {
 public:
  // Throws UsageError "OPTION is given more than once" when option was noted before.
  void Note(std::string_view option);

 private:
  std::vector<std::string_view> seen_;
};

}  // namespace app
