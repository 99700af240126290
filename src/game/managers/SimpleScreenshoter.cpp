/*
 * Polls for the K key on each update and passes a name built from the clock to the platform's
 * capture; a failed save is only reported on stderr.
 */
#include "game/managers/SimpleScreenshoter.h"

#include <iostream>

#include "engine/core/Services.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/ScreenCapture.h"

namespace game {

// March 7 at 09:05:02 with prefix "screenshot" gives screenshot_3-7_9-5-2.png; two calls within
// the same second get the same name.
std::string SimpleScreenshoter::FileName(const std::string& prefix, const engine::LocalDateTime& now) {
  return prefix + "_" + std::to_string(now.month) + "-" + std::to_string(now.day) + "_" +
         std::to_string(now.hour) + "-" + std::to_string(now.minute) + "-" + std::to_string(now.second) +
         ".png";
}

void SimpleScreenshoter::ScreenShot() {
  const std::string name = FileName(prefix, services().clock().Now());
  const engine::CaptureResult result = services().screenCapture().SaveFrame(name);
  if (!result.saved)
    std::cerr << "slice-runner: screenshot " << name << " not saved: " << result.error << '\n';
}

void SimpleScreenshoter::Update() {
  if (!services().keyboard().GetKeyDown(engine::KeyCode::K)) return;
  // The shutter sounds even when the game's sounds are switched off.
  if (audioSource) audioSource->Play();
  ScreenShot();
}

}  // namespace game
