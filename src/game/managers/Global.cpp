#include "game/managers/Global.h"

namespace game {

// The game is made for Android; every build reports that platform, whatever it runs on.
std::string_view Global::GetPlatform() { return "Android"; }

}  // namespace game
