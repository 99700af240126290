#pragma once

#include <string>

namespace engine {

// A sound asset as the game sees it: a name and how long it plays.
struct AudioClip {
  std::string name;
  float lengthSeconds = 0;
};

}  // namespace engine
