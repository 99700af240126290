/*
 * Appends a copy of each address, duplicates and empty ones included.
 */
#include "engine/platform/RecordingUrlOpener.h"

namespace engine {

void RecordingUrlOpener::Open(const std::string& url) { opened_.push_back(url); }

}  // namespace engine
