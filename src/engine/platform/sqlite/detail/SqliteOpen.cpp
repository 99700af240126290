#include "engine/platform/sqlite/detail/SqliteOpen.h"

#include <string>

namespace engine::sqlite {
namespace {

bool Unreserved(unsigned char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         std::string_view("/-._~").find(static_cast<char>(byte)) != std::string_view::npos;
}

// Every byte that could mean something in a URI ('?', '#', '%', ...) is escaped. A relative
// path keeps no "//", which would make its first folder the URI's host.
std::string UriOf(const std::filesystem::path& path, std::string_view parameters) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string uri = path.is_absolute() ? "file://" : "file:";
  for (const char character : path.native()) {
    const auto byte = static_cast<unsigned char>(character);
    if (Unreserved(byte)) {
      uri += character;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xf];
    }
  }
  if (!parameters.empty()) uri.append("?").append(parameters);
  return uri;
}

}  // namespace

int OpenPath(const std::filesystem::path& path, int flags, Database& database, std::string_view uriParameters) {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(UriOf(path, uriParameters).c_str(), &raw, flags | SQLITE_OPEN_URI, nullptr);
  database.reset(raw);
  return result;
}

}  // namespace engine::sqlite
