/*
 * Turns the state of a run into one JSON object, read from the level view, the recorders and the
 * settings store. WriteReport opens the object and hands the same writer to each helper in turn,
 * so the order of its calls is the order of the keys in the output. A helper closes whatever it
 * opens and leaves the writer inside the top object for the next one. Where a game object is
 * missing, the helpers here write null instead of dropping the key.
 */
#include "app/play/Report.h"

#include <map>
#include <ostream>
#include <variant>

#include "app/JsonWriter.h"
#include "app/play/Autopilot.h"
#include "app/play/HapticCounter.h"
#include "app/play/LevelView.h"
#include "app/play/SoundCounter.h"
#include "app/play/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RecordingAnalytics.h"
#include "game/managers/GameManager.h"
#include "game/managers/PrefsKeys.h"
#include "game/managers/SavedProgress.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/StopMoveType.h"
#include "game/player/Weapon.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"

namespace app {
namespace {

// The switch names its cases without a default, so a compiler can warn about an enumerator added
// later. The return after it only serves a value outside the named ones. The strings go into the
// report as they are, so changing one changes the output.
const char* StopMoveTypeName(game::StopMoveType type) {
  switch (type) {
    case game::StopMoveType::AwakeAnim:
      return "AwakeAnim";
    case game::StopMoveType::FingerUp:
      return "FingerUp";
    case game::StopMoveType::GameEnd:
      return "GameEnd";
  }
  return "AwakeAnim";
}

const char* StatusName(engine::ProgressionStatus status) {
  switch (status) {
    case engine::ProgressionStatus::Start:
      return "start";
    case engine::ProgressionStatus::Complete:
      return "complete";
    case engine::ProgressionStatus::Fail:
      return "fail";
  }
  return "start";
}

// The same four keys are written on both paths, so a new meter has to be added to both. Null means
// there is no combo meter at all; once there is one, a count the view cannot give becomes 0.
void WriteMeters(JsonWriter& json, const LevelView& level) {
  const game::GameManager* manager = level.gameManager();
  const game::Combo* combo = manager ? manager->_combo.get() : nullptr;
  if (!combo) {
    json.Key("coins").Null().Key("combo").Null().Key("comboProgress").Null().Key("fire").Null();
    return;
  }
  json.Field("coins", level.coins().value_or(0))
      .Field("combo", level.combo().value_or(0))
      .Field("comboProgress", combo->Progress())
      .Field("fire", combo->IsFire());
}

// The weapon level comes from the saved progress, so it is reported even without a game manager.
// The name and the bar's two numbers need live objects, and each falls back to null on its own.
void WriteWeapon(JsonWriter& json, const game::GameManager* manager, engine::SettingsStore& store) {
  json.Field("weaponLevel", game::SavedProgress(store).WeaponLevel());
  const game::Player* player = manager ? manager->_player.get() : nullptr;
  const game::Weapon* weapon = player ? player->CurrentWeapon() : nullptr;
  // Once a key is written exactly one value has to follow, which is why both branches of the next
  // statement write something.
  json.Key("weaponName");
  weapon ? json.Value(weapon->Name()) : json.Null();
  const game::TakeProgress* bar = manager ? manager->_takeProgress.get() : nullptr;
  json.Key("weaponProgress");
  bar ? json.Value(bar->Progress()) : json.Null();
  json.Key("weaponMax");
  bar ? json.Value(bar->MaxProgress()) : json.Null();
}

// Without a runner the whole entry is null rather than an object of nulls. With a runner but no
// mover, the position is still given and only stopMoveType is null.
void WritePlayer(JsonWriter& json, const game::GameManager* manager) {
  const game::Player* player = manager ? manager->_player.get() : nullptr;
  json.Key("player");
  if (!player) {
    json.Null();
    return;
  }
  const engine::Vector3 at = player->transform().position();
  json.BeginObject().Field("x", at.x).Field("z", at.z).Key("stopMoveType");
  const game::PlayerMover* mover = player->MoveControllable();
  mover ? json.Value(StopMoveTypeName(mover->StopMoveType())) : json.Null();
  json.EndObject();
}

void WriteScreens(JsonWriter& json, const LevelView& level) {
  json.Key("screens").BeginArray();
  for (const std::string& name : level.ScreensOnScreen()) json.Value(name);
  json.EndArray();
  json.Key("levelLabel");
  const auto label = level.LevelLabel();
  label ? json.Value(*label) : json.Null();
}

// Only the events that have a score show one; the others show null.
void WriteAnalytics(JsonWriter& json, const engine::RecordingAnalytics& analytics) {
  json.Key("analytics").BeginArray();
  for (const engine::AnalyticsCall& call : analytics.calls()) {
    // The recorded calls are a variant; get_if gives null for any other kind of call, and those
    // are left out.
    const auto* event = std::get_if<engine::AnalyticsProgression>(&call);
    if (!event) continue;
    json.BeginObject()
        .Field("status", StatusName(event->status))
        .Field("progression", event->name)
        .Key("score");
    // This tests whether a score is present, not its value, so a score of 0 is written as 0 and
    // not as null.
    event->score ? json.Value(*event->score) : json.Null();
    json.EndObject();
  }
  json.EndArray();
}

void WriteHaptics(JsonWriter& json, const HapticCounter& haptics) {
  using engine::HapticPreset;
  json.Key("haptics")
      .BeginObject()
      .Field("HeavyImpact", haptics.presets(HapticPreset::HeavyImpact))
      .Field("SoftImpact", haptics.presets(HapticPreset::SoftImpact))
      .Field("Success", haptics.presets(HapticPreset::Success))
      .Field("Failure", haptics.presets(HapticPreset::Failure))
      .Field("Constant", haptics.constant())
      .EndObject();
}

// Writes only the value, so the caller must have written the key just before. The map iterates in
// name order, which keeps the output the same for the same counts.
void WriteCounts(JsonWriter& json, const std::map<std::string, int>& counts) {
  json.BeginObject();
  for (const auto& [name, count] : counts) json.Field(name, count);
  json.EndObject();
}

// The keys inside this object are the saved settings' own, so they vary with what the store holds.
void WriteStore(JsonWriter& json, const engine::SettingsStore& store) {
  json.Key("store").BeginObject();
  for (const auto& [key, value] : store.Entries()) json.Field(key, value);
  json.EndObject();
}

void WriteLevels(JsonWriter& json, const std::vector<LevelResult>& levels) {
  json.Key("levels").BeginArray();
  for (const LevelResult& level : levels) {
    json.BeginObject()
        .Field("level", level.level)
        .Field("layout", level.layout)
        .Field("outcome", OutcomeName(level.outcome))
        .Field("seconds", static_cast<float>(level.seconds))
        .Field("coins", level.coins)
        .EndObject();
  }
  json.EndArray();
}

}  // namespace

// The pointers in the sources are null by default and are followed here without a check, so the
// caller must set every one before calling.
void WriteReport(const ReportSources& sources, std::ostream& out) {
  const LevelView& level = *sources.level;
  const PlayRecords& records = sources.records;
  engine::SettingsStore& store = *records.store;
  const game::GameManager* manager = level.gameManager();
  JsonWriter json(out);
  // "level" is the number saved in the store now, while "layout" follows the number the scene was
  // built from, so the two need not agree.
  json.BeginObject()
      .Field("seconds", static_cast<float>(sources.seconds))
      .Field("outcome", OutcomeName(level.outcome()))
      .Field("level", store.GetInt(game::PrefsKeys::LEVEL))
      // The layout on the road, which a very first start built before it saved level 0.
      .Field("layout", LayoutName(level.builtLevel()));
  WriteMeters(json, level);
  WriteWeapon(json, manager, store);
  WritePlayer(json, manager);
  WriteScreens(json, level);
  WriteAnalytics(json, *records.analytics);
  WriteHaptics(json, *records.haptics);
  json.Key("sounds");
  WriteCounts(json, records.sounds->starts());
  WriteStore(json, store);
  WriteLevels(json, *sources.levels);
  WriteUiElements(json, *sources.ui);
  json.Key("warnings").BeginArray();
  for (const std::string& warning : *sources.warnings) json.Value(warning);
  json.EndArray().EndObject();
  out << '\n';
}

}  // namespace app
