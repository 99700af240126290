#pragma once

namespace scene {

// Whether the level's win or loss screen is up or fading in, as the player sees it.
bool WinScreenShowing();
bool LossScreenShowing();

}  // namespace scene
