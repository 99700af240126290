/*
 * Prints a finished run for a person: a heading with the level count and simulated time, a line
 * per autopilot level, then the saved progress. The progress is read from the store the
 * application uses, so it includes what was saved before this run.
 */
#include "app/headless/Summary.h"

#include <cstdint>
#include <iomanip>
#include <ostream>

#include "app/headless/HeadlessRun.h"
#include "app/play/Autopilot.h"
#include "app/play/LevelView.h"
#include "engine/core/Services.h"
#include "engine/platform/SettingsStore.h"
#include "game/managers/PrefsKeys.h"

namespace app {

void WriteSummary(HeadlessRun& run, std::ostream& out) {
  const std::vector<LevelResult> levels = run.levels();
  out << std::fixed << std::setprecision(1);
  // Only a count of one takes the singular; a run without the autopilot prints "0 levels".
  out << "Slice Runner played itself headless: " << levels.size()
      << (levels.size() == 1 ? " level" : " levels") << " in " << run.seconds() << " s of play.\n";
  // Level numbers are shown in 64 bits, as the game shows them.
  for (const LevelResult& level : levels) {
    // Levels count from 0 and are shown from 1. Widening comes before the addition, so 2147483647
    // prints as 2147483648 instead of overflowing.
    out << "  LEVEL " << std::int64_t{level.level} + 1 << " (" << level.layout
        << "): " << OutcomeName(level.outcome) << " after " << level.seconds << " s, " << level.coins
        << " coins\n";
  }
  const engine::SettingsStore& store = run.application().services().store();
  out << "Saved progress: LEVEL " << std::int64_t{store.GetInt(game::PrefsKeys::LEVEL)} + 1
      << " to play, knife " << std::int64_t{store.GetInt(game::PrefsKeys::WEAPON_LEVEL, 0)} + 1
      << " of 10 with " << store.GetInt(game::PrefsKeys::WEAPON_PROGRESS, 0)
      << " slices towards the next, bosses beaten: " << store.GetInt(game::PrefsKeys::BOSS_LEVEL) << ".\n";
}

}  // namespace app
