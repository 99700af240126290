#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace app {

// Reads the value that follows an option, or throws UsageError naming the option.
std::string_view OptionValue(std::span<const std::string_view> arguments, std::size_t& index);
// The value of an option naming a file, which must not be empty; throws UsageError otherwise.
std::filesystem::path PathValue(std::span<const std::string_view> arguments, std::size_t& index);
// A seed in decimal, 0 … 2^64 − 1; throws UsageError naming the option otherwise.
std::uint64_t ParseSeed(std::string_view text);
// --store PATH, or the default location.
std::filesystem::path StorePathOrDefault(const std::optional<std::filesystem::path>& given);

}  // namespace app
