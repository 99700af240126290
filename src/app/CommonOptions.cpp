/*
 * Turns the words after an option into checked values for the command parsers. OptionValue moves
 * the caller's index onto the value it returns, so the caller's own ++i then steps past it. A
 * missing or malformed value ends in UsageError, while a store path that was not given falls back
 * to the default.
 */
#include "app/CommonOptions.h"

#include <charconv>
#include <string>

#include "app/CommandLine.h"
#include "engine/platform/sqlite/StorePath.h"

namespace app {

std::string_view OptionValue(std::span<const std::string_view> arguments, std::size_t& index) {
  const std::string_view option = arguments[index];
  if (index + 1 >= arguments.size()) throw UsageError(std::string(option) + " needs a value");
  return arguments[++index];
}

std::filesystem::path PathValue(std::span<const std::string_view> arguments, std::size_t& index) {
  // Kept before OptionValue moves index, so the message names the option.
  const std::string_view option = arguments[index];
  const std::string_view value = OptionValue(arguments, index);
  if (value.empty()) throw UsageError(std::string(option) + " needs a non-empty value");
  return std::filesystem::path(std::string(value));
}

std::uint64_t ParseSeed(std::string_view text) {
  std::uint64_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  // from_chars stops at the first non-digit without an error, so "12x" is caught only by end.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    throw UsageError("--seed '" + std::string(text) +
                     "' is not a whole number from 0 to 18446744073709551615");
  }
  return seed;
}

std::filesystem::path StorePathOrDefault(const std::optional<std::filesystem::path>& given) {
  return given ? *given : engine::DefaultStorePath();
}

}  // namespace app
