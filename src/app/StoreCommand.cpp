#include "app/StoreCommand.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"
#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "engine/platform/sqlite/StorePath.h"

namespace app {
namespace {

namespace fs = std::filesystem;

enum class StoreAction { List, Get, Set };

struct StoreRequest {
  StoreAction action = StoreAction::List;
  std::string key;
  int value = 0;
  std::optional<fs::path> storePath;
};

struct Operands {
  std::vector<std::string_view> words;
  std::optional<fs::path> storePath;
};

// --store PATH may stand anywhere; everything else is a word. A single '-' starts a negative
// VALUE, so only "--" marks an option.
Operands SplitOperands(std::span<const std::string_view> arguments) {
  Operands operands;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    if (argument == "--store") {
      if (index + 1 == arguments.size() || arguments[index + 1].empty()) {
        throw UsageError("--store needs a PATH");
      }
      if (operands.storePath) throw UsageError("--store is given more than once");
      operands.storePath = fs::path(arguments[++index]);
    } else if (argument.starts_with("--")) {
      throw UsageError("unknown option '" + std::string(argument) + "'");
    } else {
      operands.words.push_back(argument);
    }
  }
  return operands;
}

// Checks that words (the action and what follows it) hold exactly the named operands.
void RequireOperands(const std::vector<std::string_view>& words, std::span<const std::string_view> names) {
  const std::string command = "store " + std::string(words.front());
  if (words.size() - 1 < names.size()) {
    throw UsageError(command + ": missing " + std::string(names[words.size() - 1]));
  }
  if (words.size() - 1 > names.size()) {
    throw UsageError(command + ": unexpected argument '" + std::string(words[names.size() + 1]) + "'");
  }
  if (!names.empty() && words[1].empty()) throw UsageError(command + ": KEY must not be empty");
}

// Plain decimal only: an optional '-', digits, nothing else ('+', spaces and "12x" are refused).
int ParseValue(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::result_out_of_range) {
    throw UsageError("store set: VALUE '" + std::string(text) + "' is outside -2147483648..2147483647");
  }
  if (error != std::errc() || stop != end) {
    throw UsageError("store set: VALUE '" + std::string(text) + "' is not a whole number in decimal");
  }
  return value;
}

// list prints KEY=VALUE lines, which a key holding '=' or a line break would make ambiguous.
std::string_view PlainKey(std::string_view key) {
  const bool plain = std::none_of(key.begin(), key.end(), [](char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte < 0x20 || byte == 0x7f || byte == '=';
  });
  if (!plain) throw UsageError("store set: KEY must not hold '=' or control characters");
  return key;
}

StoreRequest ParseStoreRequest(std::span<const std::string_view> arguments) {
  Operands operands = SplitOperands(arguments);
  const std::vector<std::string_view>& words = operands.words;
  if (words.empty()) throw UsageError("store: missing what to do (list, get or set)");
  StoreRequest request;
  request.storePath = std::move(operands.storePath);
  static constexpr std::string_view kKey[] = {"KEY"};
  static constexpr std::string_view kKeyAndValue[] = {"KEY", "VALUE"};
  if (words.front() == "list") {
    RequireOperands(words, {});
    request.action = StoreAction::List;
  } else if (words.front() == "get") {
    RequireOperands(words, kKey);
    request.action = StoreAction::Get;
    request.key = words[1];
  } else if (words.front() == "set") {
    RequireOperands(words, kKeyAndValue);
    request.action = StoreAction::Set;
    request.key = PlainKey(words[1]);
    request.value = ParseValue(words[2]);
  } else {
    throw UsageError("unknown store command '" + std::string(words.front()) + "'");
  }
  return request;
}

// Every row; one whose value is not an integer is an error rather than left out.
int List(const engine::SqliteSettingsStore& store, std::ostream& out, std::ostream& err) {
  int status = kExitSuccess;
  for (const auto& row : store.Rows()) {
    if (row.value) {
      out << row.key << '=' << *row.value << '\n';
    } else {
      err << "slice-runner: " << row.error << '\n';
      status = kExitFailure;
    }
  }
  return status;
}

// 0 for a key never set, as the game reads it; a value that is not an integer is an error.
int Get(const engine::SqliteSettingsStore& store, std::string_view key) {
  const auto row = store.Find(key);
  if (!row) return 0;
  if (!row->value) throw engine::StoreError(row->error);
  return *row->value;
}

// Reading is safe while a game plays, though what is read may be out of date a moment later.
int Read(const StoreRequest& request, const fs::path& path, std::ostream& out, std::ostream& err) {
  if (const auto holding = engine::StoreLock::GameHolding(path)) {
    err << "slice-runner: " << *holding << "; it may change these values as it plays\n";
  }
  const auto store = engine::SqliteSettingsStore::Open(path, err);
  if (request.action == StoreAction::List) return List(*store, out, err);
  out << Get(*store, request.key) << '\n';
  return kExitSuccess;
}

}  // namespace

int RunStoreCommand(std::span<const std::string_view> arguments, std::ostream& out, std::ostream& err) {
  const StoreRequest request = ParseStoreRequest(arguments);
  const fs::path path = request.storePath ? *request.storePath : engine::DefaultStorePath();
  if (request.action != StoreAction::Set) return Read(request, path, out, err);
  // A write while a game plays would be mixed with the game's own, so it is refused.
  const auto store = engine::SqliteSettingsStore::Open(path, err, engine::StoreLock::Kind::Command);
  store->SetInt(request.key, request.value);
  return kExitSuccess;
}

}  // namespace app
