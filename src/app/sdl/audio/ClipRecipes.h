#pragma once

#include <string_view>

#include "app/sdl/audio/SoundCanvas.h"

namespace app {

// How one of the game's clips is made: what goes on the canvas and how loud it ends up, so that
// a button click stays below a game-over crash.
struct ClipRecipe {
  std::string_view clipName;
  void (*compose)(SoundCanvas&);
  float peak;
};

// The recipe for a clip the game plays, or nullptr for a name it has no recipe for.
const ClipRecipe* FindClipRecipe(std::string_view clipName);

}  // namespace app
