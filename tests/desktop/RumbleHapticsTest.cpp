#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/desktop/RumbleHaptics.h"
#include "app/sdl/window/SdlControllers.h"

namespace {

void Deliver(app::RumbleHaptics& haptics) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) haptics.HandleEvent(event);
}

// The game starts the controllers after its first frame, long after the rumble was made.
TEST(RumbleHaptics, TakesUpAControllerOfASubsystemStartedAfterIt) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  {
    // Declared first, as in the game: the rumble lets go of its controller before the subsystem stops.
    std::optional<app::SdlControllers> controllers;
    app::RumbleHaptics haptics;
    EXPECT_FALSE(haptics.hasController());
    controllers.emplace();
    const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(pad, 0) << SDL_GetError();
    Deliver(haptics);
    EXPECT_TRUE(haptics.hasController());
    haptics.PlayPreset(engine::HapticPreset::HeavyImpact);
    SDL_JoystickDetachVirtual(pad);
    Deliver(haptics);
    EXPECT_FALSE(haptics.hasController());
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    Deliver(haptics);
    EXPECT_TRUE(haptics.hasController()) << "held when the game ends";
  }
  SDL_Quit();
}

}  // namespace
