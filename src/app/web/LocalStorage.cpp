#include "app/web/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The value as text the caller frees, or null when there is none (or no storage at all, as in
// some private windows).
EM_JS(char*, ReadLocalStorage, (const char* key, int keyLength), {
  try {
    const value = window.localStorage.getItem(UTF8ToString(key, keyLength));
    return value === null ? 0 : stringToNewUTF8(value);
  } catch (error) {
    return 0;
  }
});

EM_JS(int, WriteLocalStorage, (const char* key, int keyLength, const char* value, int valueLength), {
  try {
    window.localStorage.setItem(UTF8ToString(key, keyLength), UTF8ToString(value, valueLength));
    return 1;
  } catch (error) {
    console.error("localStorage: " + error);
    return 0;
  }
});

}  // namespace

namespace app {

std::optional<std::string> LocalStorage::Get(std::string_view key) const {
  const std::unique_ptr<char, decltype(&std::free)> value(
      ReadLocalStorage(key.data(), static_cast<int>(key.size())), &std::free);
  if (!value) return std::nullopt;
  return std::string(value.get());
}

bool LocalStorage::Set(std::string_view key, std::string_view value) {
  return WriteLocalStorage(key.data(), static_cast<int>(key.size()), value.data(), static_cast<int>(value.size())) != 0;
}

}  // namespace app
