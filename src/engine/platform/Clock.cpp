#include "engine/platform/Clock.h"

#include <ctime>

namespace engine {

LocalDateTime SystemClock::Now() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The re-entrant form: localtime's shared buffer is not safe next to other threads.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace engine
