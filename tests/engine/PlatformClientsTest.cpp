/*
 * Tests the recording clients, which keep the calls made to them for comparison, and the SQLite
 * outbox, which queues analytics reports in a file. The outbox tests share a fixture with a
 * temporary folder and a single path that the outbox and the settings store both open, so each has
 * to leave the other's data and file usable. Reports go in through the analytics calls and come
 * back through Pending(), in several tests from a later opening. The fixture's openings write to
 * one stream, so an empty stream at the end means that none of them complained.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingHaptics.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/sqlite/SqliteAnalyticsOutbox.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;
using engine::ConsentOutcome;
using engine::OutboxEntry;
using engine::ProgressionStatus;
using engine::SqliteAnalyticsOutbox;
using engine::SqliteSettingsStore;

TEST(RecordingClientsTest, KeepEveryCallInOrder) {
  engine::RecordingHaptics haptics;
  haptics.PlayPreset(engine::HapticPreset::SoftImpact);
  haptics.PlayConstant(0.8f, 0.3f, 0.25f);
  haptics.PlayPreset(engine::HapticPreset::Failure);
  // Comparing whole vectors checks the order and the number of calls as well as their values.
  EXPECT_EQ(haptics.calls(), (std::vector<engine::HapticCall>{engine::HapticPreset::SoftImpact,
                                                              engine::ConstantHaptic{0.8f, 0.3f, 0.25f},
                                                              engine::HapticPreset::Failure}));

  engine::RecordingAnalytics analytics;
  analytics.Initialize();
  analytics.TrackingConsent(ConsentOutcome::Restricted);
  analytics.ProgressionEvent(ProgressionStatus::Fail, "Level 3", 40);
  analytics.ProgressionEvent(ProgressionStatus::Start, "Level 4", std::nullopt);
  EXPECT_EQ(analytics.calls(),
            (std::vector<engine::AnalyticsCall>{
                engine::AnalyticsInitialized{}, engine::AnalyticsConsent{ConsentOutcome::Restricted},
                engine::AnalyticsProgression{ProgressionStatus::Fail, "Level 3", 40},
                engine::AnalyticsProgression{ProgressionStatus::Start, "Level 4", std::nullopt}}));

  engine::RecordingUrlOpener opener;
  opener.Open("https://example.com/privacy");
  opener.Open("https://example.com/terms");
  EXPECT_EQ(opener.opened(),
            (std::vector<std::string>{"https://example.com/privacy", "https://example.com/terms"}));
}

// A fresh folder per test, removed afterwards.
class OutboxTest : public ::testing::Test {
 protected:
  OutboxTest() {
    std::string pattern = (fs::temp_directory_path() / "analytics-outbox-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer, so pattern holds the real name only after this
    // call. A throw here skips the destructor, which is right because there is no folder to remove
    // yet.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
    folder_ = pattern;
    path_ = folder_ / "progress.db";
  }
  ~OutboxTest() override {
    std::error_code ignored;
    // The error_code overload reports failures without throwing; an exception leaving a destructor
    // would end the whole test run.
    fs::remove_all(folder_, ignored);
  }

  // Every call opens the same path anew, so a test can read back what reached the file, not what
  // an earlier object remembers.
  std::unique_ptr<SqliteAnalyticsOutbox> OpenOutbox() {
    return SqliteAnalyticsOutbox::Open(path_, diagnostics_);
  }
  std::unique_ptr<SqliteSettingsStore> OpenStore() { return SqliteSettingsStore::Open(path_, diagnostics_); }
  int FilesInFolder() const {
    int count = 0;
    // Counts whatever lies directly in the folder, so a -wal or -shm companion or a file moved
    // aside would each add one.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++count;
    return count;
  }

  fs::path folder_;
  fs::path path_;
  std::ostringstream diagnostics_;
};

// What a report says, leaving out its row id and time.
OutboxEntry Content(OutboxEntry entry) {
  // The parameter is a copy, so the caller's entry keeps its id and time for later checks.
  entry.id = 0;
  entry.at.clear();
  return entry;
}

std::vector<OutboxEntry> Contents(const std::vector<OutboxEntry>& entries) {
  std::vector<OutboxEntry> contents;
  for (const OutboxEntry& entry : entries) contents.push_back(Content(entry));
  return contents;
}

TEST_F(OutboxTest, ReportsOutliveReopeningBesideTheSettingsInTheSameFile) {
  {
    auto store = OpenStore();
    store->SetInt("LEVEL", 4);
    auto outbox = OpenOutbox();
    outbox->Initialize();
    outbox->ProgressionEvent(ProgressionStatus::Start, "Level 5", std::nullopt);
    store->SetInt("WEAPON_LEVEL", 2);
    outbox->ProgressionEvent(ProgressionStatus::Complete, "Level 5", 120);
    outbox->TrackingConsent(ConsentOutcome::NotDetermined);
    outbox->ProgressionEvent(ProgressionStatus::Fail, "Level 6", 35);
    outbox->ProgressionEvent(ProgressionStatus::Complete, "Level 6", 0);
  }
  // The block above has destroyed both objects, so the values below come from the file. The outbox
  // now opens first, the reverse of the order above.
  auto outbox = OpenOutbox();
  auto store = OpenStore();
  EXPECT_EQ(store->Entries(), (std::vector<std::pair<std::string, int>>{{"LEVEL", 4}, {"WEAPON_LEVEL", 2}}));
  const std::vector<OutboxEntry> pending = outbox->Pending();
  // No score is SQL NULL, told apart from a score of 0.
  EXPECT_EQ(Contents(pending),
            (std::vector<OutboxEntry>{{0, "", "initialize", "", "", std::nullopt},
                                      {0, "", "progression", "start", "Level 5", std::nullopt},
                                      {0, "", "progression", "complete", "Level 5", 120},
                                      {0, "", "consent", "not_determined", "", std::nullopt},
                                      {0, "", "progression", "fail", "Level 6", 35},
                                      {0, "", "progression", "complete", "Level 6", 0}}));
  const std::regex utc(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
  for (std::size_t i = 0; i < pending.size(); ++i) {
    EXPECT_TRUE(std::regex_match(pending[i].at, utc)) << pending[i].at;
    if (i > 0) {
      // Ids have to rise strictly but may leave gaps; the first entry has no predecessor to
      // compare with.
      EXPECT_GT(pending[i].id, pending[i - 1].id);
    }
  }
  EXPECT_EQ(diagnostics_.str(), "");
}

TEST_F(OutboxTest, OpenedFirstItLeavesAFileTheSettingsStoreAccepts) {
  // The temporary outbox is destroyed at the end of the statement, so the file is closed again
  // before the store opens it.
  OpenOutbox()->ProgressionEvent(ProgressionStatus::Start, "Level 1", 0);
  OpenStore()->SetInt("LEVEL", 1);
  EXPECT_EQ(diagnostics_.str(), "") << "the store must not take the file for another program's";
  // Counted while nothing holds the file open, because an open connection could have companions
  // beside it.
  EXPECT_EQ(FilesInFolder(), 1) << "nothing was moved aside";
  EXPECT_EQ(OpenOutbox()->Pending().size(), 1u);
  EXPECT_EQ(OpenStore()->GetInt("LEVEL"), 1);
}

TEST_F(OutboxTest, ADamagedFileIsMovedAsideBeforeAnythingIsQueued) {
  std::ofstream(path_, std::ios::binary) << "not a database at all";
  auto outbox = OpenOutbox();
  outbox->Initialize();
  EXPECT_NE(diagnostics_.str().find("moved it aside"), std::string::npos) << diagnostics_.str();
  EXPECT_EQ(outbox->Pending().size(), 1u);
}

TEST_F(OutboxTest, NamesRoundTripWhateverTheirQuotes) {
  // The third name would end a quoted literal and drop the table if it were pasted into SQL text.
  // The empty name has to come back as an entry of its own, and the last one carries two-byte
  // UTF-8 characters.
  const std::vector<std::string> names = {
      "it's", "\"quoted\"", "'); DROP TABLE analytics_outbox; --",
      "",     "semi;colon", "Niveau \xc3\xa9t\xc3\xa9",
  };
  auto outbox = OpenOutbox();
  for (const std::string& name : names) outbox->ProgressionEvent(ProgressionStatus::Complete, name, 7);
  std::vector<std::string> stored;
  for (const OutboxEntry& entry : OpenOutbox()->Pending()) stored.push_back(entry.name);
  EXPECT_EQ(stored, names);
}

}  // namespace
