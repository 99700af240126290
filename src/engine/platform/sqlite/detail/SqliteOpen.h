#pragma once

// Opening a database file by its path, shared by the engine's stores.
// Only the engine includes this (it pulls in sqlite3.h).
#include <filesystem>
#include <string_view>

#include "engine/platform/sqlite/detail/SqliteHandles.h"

namespace engine::sqlite {

// Opens the file at path with SQLite's open flags and returns SQLite's result; database is set
// even on failure, so that the failure can be explained. The path is always taken as a file's
// path: SQLite built to read URIs would take "file:x.db?mode=ro" for one. uriParameters adds
// parameters of our own ("immutable=1").
int OpenPath(const std::filesystem::path& path, int flags, Database& database,
             std::string_view uriParameters = {});

}  // namespace engine::sqlite
