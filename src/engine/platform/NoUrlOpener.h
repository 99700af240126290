#pragma once

#include "engine/platform/UrlOpener.h"

namespace engine {

// The link opener of a platform without a browser: a link opens nothing.
class NoUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string&) override {}
};

}  // namespace engine
