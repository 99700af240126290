#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/OutboxEntry.h"

namespace engine {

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
