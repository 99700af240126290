/*
 * Plays the game without a window in fixed frames: the driver acts, then the application ticks,
 * until the driver is finished or the simulated time is up. Time is the frame count times the
 * frame length, so the speed of the machine does not change it.
 */
#include "app/headless/HeadlessRun.h"

#include <utility>

#include "app/UiFontFiles.h"
#include "app/play/FrameClock.h"
#include "app/play/Report.h"
#include "app/play/UiElements.h"
#include "engine/platform/SettingsStore.h"

namespace app {

HeadlessRun::HeadlessRun(engine::SettingsStore& store, HeadlessSettings settings,
                         engine::SceneBuilder levelScene)
    : settings_(std::move(settings)),
      services_(store, settings_.width, settings_.height),
      application_(services_.Links(), settings_.seed),
      typefaces_(LoadUiTypefaces()) {
  // Only the script is moved out of the settings; maxSeconds has to stay for Run.
  driver_ = PlayDriver::Launch(application_, std::move(levelScene), store, services_.keyboard,
                               std::move(settings_.script), settings_.autopilotLevels);
}

void HeadlessRun::Run() {
  while (!Reached(seconds(), settings_.maxSeconds)) {
    driver_->Act(seconds());
    // Asked between acting and stepping, so no further frame is ticked or counted once the driver
    // is finished.
    if (driver_->finished()) return;
    Step();
  }
}

void HeadlessRun::Step() {
  application_.Tick(kFrameSeconds);
  services_.keyboard.EndFrame();
  ++frames_;
  driver_->FollowLoads();
}

void HeadlessRun::WriteReport(std::ostream& out) const {
  const std::vector<LevelResult> played = levels();
  const std::vector<UiElement> ui = ListUiElements(application_.scene(), level(), typefaces_);
  app::WriteReport({seconds(), &level(), services_.Records(), &driver_->warnings(), &played, &ui}, out);
}

}  // namespace app
