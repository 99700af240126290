#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Clock.h"

namespace game {

// Saves a screenshot, with a shutter sound, whenever the K key goes down. The file is named
// after the local date and time, to the second; where there is no keyboard it never fires.
class SimpleScreenshoter : public engine::Behaviour<SimpleScreenshoter> {
 public:
  std::string prefix = "screenshot";
  engine::Ref<engine::AudioSource> audioSource{this};

  // Saves the current frame through the platform's screen capture.
  void ScreenShot();

  // prefix_month-day_hour-minute-second.png, numbers without leading zeros and no year.
  static std::string FileName(const std::string& prefix, const engine::LocalDateTime& now);

 private:
  void Update() override;
};

}  // namespace game
