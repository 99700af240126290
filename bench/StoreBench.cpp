#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/platform/sqlite/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

// The game commits one setting per slice, so a committed write must be cheap. Goal: 5,000 a second.
void BM_SqliteCommittedWrite(benchmark::State& state) {
  std::string folder = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("cannot create a temp folder");
    return;
  }
  {
    std::ostringstream diagnostics;
    const auto store = engine::SqliteSettingsStore::Open(fs::path(folder) / "progress.db", diagnostics);
    int value = 0;
    for (auto _ : state) store->SetInt("LEVEL", ++value);
    state.SetItemsProcessed(state.iterations());
  }
  fs::remove_all(folder);
}
// Real time: the cost of a commit is mostly waiting on the file system, not the processor.
BENCHMARK(BM_SqliteCommittedWrite)->UseRealTime();

}  // namespace
