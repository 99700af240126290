#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsClient.h"

namespace engine {

// One queued report as it is kept in the file.
struct OutboxEntry {
  std::int64_t id = 0;
  // When it was queued, in UTC: 2024-05-01T12:34:56.789Z.
  std::string at;
  // "initialize", "progression" or "consent".
  std::string kind;
  // "start", "complete" or "fail" for a progression; "authorized", "denied", "restricted" or
  // "not_determined" for a consent; empty for an initialization.
  std::string status;
  // The level's name; empty but for a progression.
  std::string name;
  // A progression's score, for the events that have one; SQL NULL in the file otherwise.
  std::optional<int> score;
  bool operator==(const OutboxEntry&) const = default;
};

// Queues the game's analytics reports in the settings file, one row committed per report, as a
// real client keeps them until it can send them. The settings store and this outbox share the
// file, each through its own connection; one instance is used by one thread at a time.
class SqliteAnalyticsOutbox final : public AnalyticsClient {
  struct Connection;
  // Only Open makes an outbox, as it prepares the file first.
  struct OpenKey {
    explicit OpenKey() = default;
  };

 public:
  // Opens the outbox in the settings file at path. The file is first opened as a settings store,
  // so it is created, or replaced when damaged, exactly as the store does it, and is known to be
  // the game's before anything is written to it. Throws StoreError when it cannot be used.
  // A report that cannot be queued later is told on diagnostics, which must outlive the outbox,
  // and the game plays on: a lost report must not end a run.
  static std::unique_ptr<SqliteAnalyticsOutbox> Open(const std::filesystem::path& path,
                                                     std::ostream& diagnostics);

  SqliteAnalyticsOutbox(OpenKey, std::unique_ptr<Connection> connection, std::ostream& diagnostics);
  ~SqliteAnalyticsOutbox() override;
  SqliteAnalyticsOutbox(const SqliteAnalyticsOutbox&) = delete;
  SqliteAnalyticsOutbox& operator=(const SqliteAnalyticsOutbox&) = delete;

  void Initialize() override;
  void ProgressionEvent(ProgressionStatus status, const std::string& name, std::optional<int> score) override;
  void TrackingConsent(ConsentOutcome outcome) override;

  // Every queued report, oldest first. Throws StoreError when the file cannot be read.
  std::vector<OutboxEntry> Pending() const;

 private:
  struct Report;
  void Queue(const Report& report);

  std::unique_ptr<Connection> connection_;
  std::ostream* diagnostics_;
};

}  // namespace engine
