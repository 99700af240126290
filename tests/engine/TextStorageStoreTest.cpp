/*
 * Checks that integer settings and a queue of analytics reports survive a reload and recover from
 * damaged text. An in-memory storage outlives the objects built on it, so constructing another one
 * on the same storage stands for a restart. Changes are written as they are made, so no test calls
 * a save step. Messages go to a string stream, where a test expects either silence or a text
 * naming the trouble.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/TextAnalyticsOutbox.h"
#include "engine/platform/TextSettingsStore.h"
#include "support/MemoryTextStorage.h"

namespace {

using engine::TextAnalyticsOutbox;
using engine::TextSettingsStore;
using Entries = std::vector<std::pair<std::string, int>>;

TEST(TextSettingsStore, KeepsEveryWriteAtOnceAndReadsItBackAfterAReload) {
  MemoryTextStorage storage;
  std::ostringstream diagnostics;
  {
    TextSettingsStore store(storage, diagnostics);
    store.SetInt("LEVEL", 4);
    store.SetInt("MUSIC", 1);
    // Keys with spaces, line breaks, '%' and non-ASCII bytes must not break the record apart.
    store.SetInt("a key\nwith %20 and \xC3\xA9", -7);
    store.SetInt("", INT32_MIN);
    // The first store is still alive here, so a SetInt that left the writing to the destructor
    // would fail this check.
    EXPECT_EQ(TextSettingsStore(storage, diagnostics).GetInt("MUSIC"), 1) << "written before the next change";
  }
  const TextSettingsStore reloaded(storage, diagnostics);
  // Entries come back in byte order of their keys, not in the order they were set: the empty key,
  // then capitals, then the lower-case 'a'.
  const Entries expected{{"", INT32_MIN}, {"LEVEL", 4}, {"MUSIC", 1}, {"a key\nwith %20 and \xC3\xA9", -7}};
  EXPECT_EQ(reloaded.Entries(), expected);
  EXPECT_EQ(diagnostics.str(), "");
}

struct DamagedValue {
  const char* name;
  std::string value;
};

TEST(TextSettingsStore, ReportsADamagedOrForeignValueKeepsItAsideAndStartsEmpty) {
  // One bad line rejects the whole record. 4294967296 is 2^32, which would become 0 if cut to 32
  // bits. The NUL cases pass their lengths, 33 and 41, because a string built from the bare
  // literal would end at the NUL.
  const std::vector<DamagedValue> cases{
      {"another program's value", "{\"theme\":\"dark\"}"},
      {"no header", "LEVEL 3\n"},
      {"a value that is not a number", "slice-runner settings 1\nLEVEL three\n"},
      {"a value beyond 32 bits", "slice-runner settings 1\nLEVEL 4294967296\n"},
      {"a line without a value", "slice-runner settings 1\nLEVEL\n"},
      {"a broken escape", "slice-runner settings 1\nLE%4 3\n"},
      {"an empty value", ""},
      {"a NUL before the header", std::string("\0slice-runner settings 1\nLEVEL 3\n", 33)},
      {"right lines, then a NUL and a tail",
       std::string("slice-runner settings 1\nLEVEL 3\n\0LEVEL 9\n", 41)},
  };
  for (const DamagedValue& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    MemoryTextStorage storage;
    storage.values[TextSettingsStore::kKey] = damaged.value;
    // With this name taken, the new copy has to go to ".damaged.2" or the older one would be lost.
    storage.values[std::string(TextSettingsStore::kKey) + ".damaged"] = "an older damaged value";
    std::ostringstream diagnostics;

    TextSettingsStore store(storage, diagnostics);

    EXPECT_EQ(store.Entries(), Entries{});
    EXPECT_NE(diagnostics.str().find(TextSettingsStore::kKey), std::string::npos) << diagnostics.str();
    EXPECT_EQ(storage.values[std::string(TextSettingsStore::kKey) + ".damaged.2"], damaged.value);
    EXPECT_EQ(storage.values[std::string(TextSettingsStore::kKey) + ".damaged"], "an older damaged value");
    store.SetInt("LEVEL", 2);
    std::ostringstream quiet;
    EXPECT_EQ(TextSettingsStore(storage, quiet).GetInt("LEVEL"), 2);
    EXPECT_EQ(quiet.str(), "");
  }
}

TEST(TextSettingsStore, TellsAWriteTheStorageRefusedAndPlaysOn) {
  MemoryTextStorage storage;
  std::ostringstream diagnostics;
  TextSettingsStore store(storage, diagnostics);
  // Set after construction, so that the write is what fails; the value still has to hold in
  // memory.
  storage.full = true;
  store.SetInt("LEVEL", 5);
  EXPECT_EQ(store.GetInt("LEVEL"), 5);
  EXPECT_NE(diagnostics.str().find("cannot keep"), std::string::npos) << diagnostics.str();
}

TEST(TextAnalyticsOutbox, QueuesReportsAcrossAReloadAndKeepsOnlyTheLatest) {
  MemoryTextStorage storage;
  std::ostringstream diagnostics;
  int tick = 0;
  // Each call gives the next stamp. Initialize is expected to get T1, so constructing an outbox
  // must not use one up.
  const auto now = [&tick] { return "T" + std::to_string(++tick); };
  {
    TextAnalyticsOutbox outbox(storage, diagnostics, now);
    outbox.Initialize();
    outbox.ProgressionEvent(engine::ProgressionStatus::Start, "Level_0", 0);
    outbox.TrackingConsent(engine::ConsentOutcome::NotDetermined);
  }
  TextAnalyticsOutbox reloaded(storage, diagnostics, now);
  const std::vector<engine::OutboxEntry> expected{{1, "T1", "initialize", "", "", 0},
                                                  {2, "T2", "progression", "start", "Level_0", 0},
                                                  {3, "T3", "consent", "not_determined", "", 0}};
  EXPECT_EQ(reloaded.Pending(), expected);

  // Three reports are already queued, so these make kCapacity + 3. Tabs and line breaks separate
  // fields and reports in the stored text, so those in the name come back as spaces.
  for (std::size_t i = 0; i < TextAnalyticsOutbox::kCapacity; ++i)
    reloaded.ProgressionEvent(engine::ProgressionStatus::Fail, "Level\t1\n", static_cast<int>(i));
  const TextAnalyticsOutbox bounded(storage, diagnostics, now);
  ASSERT_EQ(bounded.Pending().size(), TextAnalyticsOutbox::kCapacity);
  EXPECT_EQ(bounded.Pending().front().score, 0) << "the three oldest reports were dropped";
  EXPECT_EQ(bounded.Pending().back().name, "Level 1 ");
  EXPECT_EQ(diagnostics.str(), "");
}

TEST(TextAnalyticsOutbox, ReplacesADamagedRecordAndKeepsItAside) {
  // The first record lacks its score, the second has five fields but no event kind, and the third
  // has no header.
  for (const std::string damaged : {"slice-runner outbox 1\nT1\tprogression\tstart\tLevel_0\n",
                                    "slice-runner outbox 1\nT1\t\t\t\t0\n", "garbage"}) {
    SCOPED_TRACE(damaged);
    MemoryTextStorage storage;
    storage.values[TextAnalyticsOutbox::kKey] = damaged;
    std::ostringstream diagnostics;
    TextAnalyticsOutbox outbox(storage, diagnostics, [] { return "T"; });
    EXPECT_TRUE(outbox.Pending().empty());
    EXPECT_EQ(storage.values[std::string(TextAnalyticsOutbox::kKey) + ".damaged"], damaged);
    EXPECT_NE(diagnostics.str().find(TextAnalyticsOutbox::kKey), std::string::npos);
  }
}

}  // namespace
