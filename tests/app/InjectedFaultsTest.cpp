// The store on a sick disk: one system call of the real binary made to fail (EIO, ENOSPC) by a
// preloaded library, at every place a first start or a later one can meet it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/IoFault.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::IoFault;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// Bytes 18 and 19 of an SQLite file's header are 2 in write-ahead-log mode, 1 in the old
// rollback-journal mode.
bool InWriteAheadLogMode(const fs::path& store) {
  const std::string header = ReadFile(store).substr(0, 20);
  return header.size() == 20 && header[18] == 2 && header[19] == 2;
}

class InjectedFaults : public testing::Test {
 protected:
  Outcome Run(std::vector<std::string> arguments, const std::string& fault = {}) const {
    arguments.insert(arguments.end(), {"--store", store_.string()});
    const auto environment =
        fault.empty() ? std::vector<testing_support::EnvironmentChange>{} : IoFault(fault);
    return RunSliceRunner(folder_.Path(), std::move(arguments), environment);
  }
  void Clear() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(store_.string() + suffix);
  }

  TempFolder folder_;
  fs::path store_ = folder_.Path() / "progress.db";
};

// Every write and sync of a first start, one at a time: the start either says why it failed or
// leaves a store in write-ahead-log mode, and the next start finds one.
TEST_F(InjectedFaults, AFirstStartThatCannotSwitchToTheLogSaysSo) {
  for (const char* call : {"pwrite", "fdatasync"}) {
    for (const char* error : {"EIO", "ENOSPC"}) {
      for (int nth = 1; nth <= 12; ++nth) {
        Clear();
        const std::string fault = std::string(call) + ":" + std::to_string(nth) + ":" + error;
        const Outcome first = Run({"store", "set", "LEVEL", "4"}, fault);
        if (first.exitCode == 0) {
          EXPECT_TRUE(InWriteAheadLogMode(store_))
              << fault << ": a first start in the old journal mode said nothing";
        } else {
          EXPECT_EQ(first.exitCode, 1) << fault;
          EXPECT_TRUE(first.err.starts_with("slice-runner: settings store " + store_.string() + ": cannot "))
              << fault << ": " << first.err;
        }
        const Outcome next = Run({"store", "get", "LEVEL"});
        EXPECT_EQ(next.exitCode, 0) << fault << ": " << next.err;
        EXPECT_TRUE(InWriteAheadLogMode(store_)) << fault << ": the next start left the old journal mode";
        if (first.exitCode == 0) {
          EXPECT_EQ(next.out, "4\n") << fault;
        }
      }
    }
  }
}

struct OpenFault {
  const char* file;  // the ending of the file whose opening for writing fails
  const char* error;
  std::string said;  // what the message says after the store's name
};

// SQLite retries a failed open read-only and keeps that try's error; the message tells the one
// that stood in the way.
TEST_F(InjectedFaults, AFileOfTheStoreThatCannotBeOpenedIsToldWithItsOwnError) {
  const std::string log = store_.string() + "-wal";
  const std::string index = store_.string() + "-shm";
  const std::vector<OpenFault> faults{
      {"progress.db", "EIO", ": cannot write it: Input/output error"},
      {"progress.db-wal", "EIO",
       ": cannot read it: unable to open database file (cannot open " + log + ": Input/output error)"},
      {"progress.db-wal", "ENOSPC",
       ": cannot read it: unable to open database file (cannot open " + log + ": No space left on device)"},
      {"progress.db-shm", "EIO",
       ": cannot read it: unable to open database file (cannot open " + index + ": Input/output error)"},
      {"progress.db-shm", "ENOSPC",
       ": cannot read it: unable to open database file (cannot open " + index + ": No space left on device)"},
  };
  for (const OpenFault& fault : faults) {
    Clear();
    ASSERT_EQ(Run({"store", "set", "LEVEL", "4"}).exitCode, 0);
    const Outcome run = Run({"store", "list"}, std::string("open-write:0:") + fault.error + ":" + fault.file);
    EXPECT_EQ(run.exitCode, 1) << fault.file;
    EXPECT_EQ(run.err, "slice-runner: settings store " + store_.string() + fault.said + "\n") << fault.file;
  }
}

}  // namespace
