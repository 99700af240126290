/*
 * Turns vibration requests into pulses for a game controller's two motors. A new preset or
 * constant replaces the pattern in sequence_, and Update draws the later pulses from it; both hand
 * what is due to Rumble. HandleEvent keeps controller_ up to date as controllers come and go.
 */
#include "app/desktop/RumbleHaptics.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

// Half strength, 0.5, gives 32767.5 and rounds to 32768; clamping keeps the result within Uint16.
Uint16 MotorStrength(float strength) {
  return static_cast<Uint16>(std::lround(std::clamp(strength, 0.0f, 1.0f) * 0xFFFF));
}

}  // namespace

RumbleHaptics::RumbleHaptics() { OpenFirstController(); }

void RumbleHaptics::PlayPreset(engine::HapticPreset preset) { Rumble(sequence_.Begin(PresetPulses(preset))); }

void RumbleHaptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
  Rumble(sequence_.Begin({SteadyPulse(amplitude, frequency, durationSeconds)}));
}

void RumbleHaptics::Update(double realSeconds) { Rumble(sequence_.Advance(realSeconds)); }

void RumbleHaptics::HandleEvent(const SDL_Event& event) {
  // SDL's which is a device index when a controller is added but an instance id when one is
  // removed.
  if (event.type == SDL_CONTROLLERDEVICEADDED && !controller_) {
    controller_.reset(SDL_GameControllerOpen(event.cdevice.which));
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_.get())) ==
                 event.cdevice.which) {
    // Emptied first, as OpenFirstController looks only while no controller is held.
    controller_.reset();
    OpenFirstController();
  }
}

void RumbleHaptics::OpenFirstController() {
  for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) {
    if (SDL_IsGameController(index)) controller_.reset(SDL_GameControllerOpen(index));
  }
}

// Each rumble replaces the one before, so only the latest due pulse is worth sending.
void RumbleHaptics::Rumble(const std::vector<RumblePulse>& pulses) {
  if (!controller_ || pulses.empty()) return;
  const RumblePulse& pulse = pulses.back();
  SDL_GameControllerRumble(controller_.get(), MotorStrength(pulse.lowMotor), MotorStrength(pulse.highMotor),
                           static_cast<Uint32>(std::lround(pulse.duration * 1000)));
}

std::unique_ptr<DeviceHaptics> MakeDeviceHaptics() { return std::make_unique<RumbleHaptics>(); }

}  // namespace app
