#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Keeps every address asked for, in order, instead of opening it: headless runs and tests.
class RecordingUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string& url) override;

  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
