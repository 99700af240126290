#include "app/headless/HeadlessRun.h"

#include <utility>

#include "app/headless/Report.h"
#include "engine/core/Scene.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"

namespace app {
namespace {

// Frame times are multiples of 1/60, so compare with a little room for rounding.
constexpr double kTimeSlack = 1e-9;

}  // namespace

HeadlessRun::HeadlessRun(engine::SettingsStore& store, HeadlessSettings settings,
                         engine::SceneBuilder levelScene)
    : settings_(std::move(settings)),
      services_(store, settings_.width, settings_.height),
      application_(services_.Links(), settings_.seed),
      touches_(application_, settings_.height),
      script_(std::move(settings_.script), application_, touches_, services_.keyboard, settings_.height) {
  if (settings_.autopilotLevels > 0) {
    autopilot_.emplace(settings_.autopilotLevels, touches_, settings_.width, settings_.height);
  }
  application_.AddScene(std::move(levelScene));
  // Read before the load: a very first start writes the first-start values once the level is built.
  const int firstLevel = store.GetInt(game::PrefsKeys::LEVEL);
  application_.LoadSceneNow(0);
  level_ = std::make_unique<LevelView>(application_.scene(), firstLevel);
  viewedLoad_ = application_.loadCount();
}

std::vector<LevelResult> HeadlessRun::levels() const {
  return autopilot_ ? autopilot_->results() : std::vector<LevelResult>();
}

void HeadlessRun::Run() {
  while (seconds() < settings_.maxSeconds - kTimeSlack) {
    const double now = seconds();
    script_.RunDue(now);
    if (autopilot_) autopilot_->Act(*level_, viewedLoad_, now);
    if (script_.ended() || (autopilot_ && autopilot_->done())) return;
    Step();
  }
}

void HeadlessRun::Step() {
  application_.Tick(kFrameSeconds);
  services_.keyboard.EndFrame();
  ++frames_;
  // The game replaces its scene for a restart, the next level or a reset.
  if (application_.loadCount() != viewedLoad_) {
    level_ =
        std::make_unique<LevelView>(application_.scene(), services_.store->GetInt(game::PrefsKeys::LEVEL));
    viewedLoad_ = application_.loadCount();
  }
}

void HeadlessRun::WriteReport(std::ostream& out) const {
  const std::vector<LevelResult> played = levels();
  app::WriteReport({seconds(), level_.get(), &services_, &script_.warnings(), &played}, out);
}

}  // namespace app
